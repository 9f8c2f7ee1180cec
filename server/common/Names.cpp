/*
 * Decides whether a display name is acceptable and reduces a name to a form in which lookalikes
 * compare equal. CheckDisplayName tests the whole text first (encoding, length, spaces), then
 * walks its code points, asking Refused about each and counting combining marks. NameSkeleton does
 * no such checks; it maps confusable characters through ICU and then folds the case.
 */
#include "common/Names.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <mutex>

#include "common/Text.h"

namespace quillmere::server {

namespace {

constexpr std::string_view kPunctuation = "_-.,'\"()!?;:=*&+#@/";
constexpr int kMarksPerLetter = 2;

bool IsMark(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; }
// Only decimal digits count as digits, so a Roman numeral character such as U+2163 is refused.
bool IsLetterOrDigit(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_ND_MASK)) != 0; }

// Why the character may not stand in a name, or nothing.
const char* Refused(UChar32 c) {
    // A plain space passes here; where it may stand is settled by CheckDisplayName.
    if (c == ' ') return nullptr;
    if (c < 0x80) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return alnum || kPunctuation.find(static_cast<char>(c)) != std::string_view::npos
                   ? nullptr
                   : "holds a character that is not allowed";
    }
    // Invisible by design: fillers that are letters on paper, variation selectors, joiners.
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return "holds an invisible character";
    const auto category = U_GET_GC_MASK(c);
    if (category & (U_GC_CF_MASK | U_GC_CC_MASK)) return "holds a format or control character";
    // For example the no-break space U+00A0 and the ideographic space U+3000.
    if (category & U_GC_Z_MASK) return "holds a space other than a plain one";
    if (IsLetterOrDigit(c) || IsMark(c)) return nullptr;
    return "holds a character that is not allowed";
}

}  // namespace

std::string CheckDisplayName(std::string_view name) {
    // Comes first because the counting and the walk below rely on well-formed text.
    if (!IsValidUtf8(name)) return "not UTF-8";
    const std::size_t n = CodePoints(name);
    if (n < 3 || n > 24) return "must be 3 to 24 characters";
    // front and back are valid here, as the length test has already turned an empty name away.
    if (name.front() == ' ' || name.back() == ' ') return "must not begin or end with a space";
    if (name.find("  ") != std::string_view::npos) return "must not hold two spaces in a row";
    int marks = 0;
    bool afterLetter = false;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(name.size());) {
        UChar32 c = 0;
        U8_NEXT(name.data(), i, static_cast<std::int32_t>(name.size()), c);
        if (const char* why = Refused(c)) return why;
        if (IsMark(c)) {
            // A mark at the start, after a space or after punctuation has no letter to sit on.
            if (!afterLetter) return "holds a combining mark on no letter";
            if (++marks > kMarksPerLetter) return "holds too many combining marks on one letter";
            // Leaves afterLetter set, so a second mark may follow the first; a third makes marks 3
            // and is refused.
            continue;
        }
        marks = 0;
        afterLetter = IsLetterOrDigit(c);
    }
    return {};
}

std::string NameSkeleton(std::string_view name) {
    // One checker for the process: ICU's checkers may be shared once made.
    static const std::shared_ptr<USpoofChecker> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* c = uspoof_open(&status);
        // A shared_ptr with its own deleter calls it even for a null pointer, hence the test
        // inside. A null checker is kept for the life of the process, and names are then compared
        // by case folding alone.
        return std::shared_ptr<USpoofChecker>(U_SUCCESS(status) ? c : nullptr, [](USpoofChecker* p) {
            if (p) uspoof_close(p);
        });
    }();
    // The skeleton first (a capital i becomes an l, a Cyrillic А a Latin A), then the case.
    std::string skeleton(name);
    if (checker) {
        UErrorCode status = U_ZERO_ERROR;
        const auto length = static_cast<int32_t>(name.size());
        // A first call without a buffer only asks for the size, and ICU reports it as an overflow.
        // The skeleton can be longer than the name, since "m" becomes "rn".
        const int32_t size = uspoof_getSkeletonUTF8(checker.get(), 0, name.data(), length, nullptr, 0, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            skeleton.assign(static_cast<std::size_t>(size), '\0');
            // ICU functions return at once when handed a failed status, so it must be reset before
            // the second call.
            status = U_ZERO_ERROR;
            uspoof_getSkeletonUTF8(checker.get(), 0, name.data(), length, skeleton.data(), size, &status);
            if (U_FAILURE(status)) skeleton.assign(name);
        }
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(skeleton);
    // Folding before the skeleton would turn the capital i of "AngIer" into "i" and lose its
    // likeness to "l".
    text.foldCase();
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace quillmere::server
