/*
 * Judges texts by what a reader sees, using ICU's Unicode tables. FoldLookalikes brings a text to
 * a form in which lookalikes compare equal, and HasVisibleCharacter asks whether anything would
 * show. The folding tables are loaded on first use and then shared by later calls.
 */
#include "engine/data/lookalikes.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

#include "engine/base/fault.h"
#include "engine/data/text.h"

namespace engine {
namespace {

// Unicode classes it as a symbol, so the property tests in ShowsNothing would miss it.
constexpr char32_t BlankBraillePattern = 0x2800;

const icu::Normalizer2& CompatibleCaseFold() {
    static const icu::Normalizer2* const fold = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* found = icu::Normalizer2::getNFKCCasefoldInstance(status);
        Expect(U_SUCCESS(status) && found, "Can't load the Unicode tables that fold width and case.");
        return found;
    }();
    return *fold;
}

// Its own use is only to read, which the library allows from any thread.
const USpoofChecker& LookalikeTable() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> table = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), &uspoof_close);
        Expect(U_SUCCESS(status) && opened, "Can't load the Unicode table of letters that look alike.");
        return opened;
    }();
    return *table;
}

bool ShowsNothing(char32_t character) {
    // Categories alone miss some blank letters, such as the Hangul filler U+3164, which the
    // ignorable property catches.
    constexpr std::uint32_t Invisible = U_GC_M_MASK | U_GC_Z_MASK | U_GC_CC_MASK | U_GC_CF_MASK;
    const auto point = static_cast<UChar32>(character);
    return (U_GET_GC_MASK(point) & Invisible) != 0 || u_isUWhiteSpace(point) != 0 ||
           u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 || character == BlankBraillePattern;
}

}  // namespace

std::string FoldLookalikes(std::string_view text) {
    Expect(text.size() < (1U << 30U), "A text too long to fold.");
    UErrorCode status = U_ZERO_ERROR;
    // Case is folded before the table is applied, since "I" resembles "l" while "i" does not. Then
    // "R0" folds to "r0", the table gives "rO" and the second fold "ro", the same as for "RO".
    const icu::UnicodeString folded = CompatibleCaseFold().normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()))), status);
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&LookalikeTable(), 0, folded, skeleton, &status);
    // The table may map to capitals ("0" to "O"), and leaves its result decomposed.
    const icu::UnicodeString result = CompatibleCaseFold().normalize(skeleton, status);
    // ICU calls do nothing once status holds a failure, so one check covers all three steps.
    Expect(U_SUCCESS(status), std::string("Can't fold a text: ") + u_errorName(status));
    std::string bytes;
    result.toUTF8String(bytes);
    return bytes;
}

bool HasVisibleCharacter(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    // An empty text passes all_of and so has nothing visible.
    return !std::ranges::all_of(characters, ShowsNothing);
}

}  // namespace engine
