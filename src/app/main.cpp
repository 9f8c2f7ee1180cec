#include "engine/core/Log.h"

int main(int argc, char** argv) {
    quillmere::Log::Line("Quillmere");
    return 0;
}
