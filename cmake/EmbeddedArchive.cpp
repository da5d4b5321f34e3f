// Puts the baked archive into the program. The build compiles this in the folder that holds the archive.

#include <string_view>

asm(R"(
    .pushsection .rodata
veskoArchiveBegin:
    .incbin "assets.archive"
veskoArchiveEnd:
    .popsection
)");

extern "C" const char veskoArchiveBegin[];
extern "C" const char veskoArchiveEnd[];

namespace vesko {

std::string_view embeddedArchive() {
    return {veskoArchiveBegin, veskoArchiveEnd};
}

} // namespace vesko
