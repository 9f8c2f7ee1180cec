// The shared test library (tests/CMakeLists.txt) is made of the game's own archives whole; this
// file only gives the library a source of its own.
namespace quillmere::testlib {
int Linked() { return 1; }
}  // namespace quillmere::testlib
