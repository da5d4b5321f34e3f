/*
 * Forwards text reads, writes and existence checks to TextFiles with the arguments turned round:
 * name first here, folder first there. Both are string views, so a swapped pair would still
 * compile.
 */
#include "shell/store/LocalSaver.h"

#include "common/TextFiles.h"
#include "platform/core/Services.h"

namespace vesko {

LocalSaver& LocalSaver::i() {
    return instance<LocalSaver>();
}

Result<std::string> LocalSaver::loadText(std::string_view name, std::string_view folder) const {
    return TextFiles::read(folder, name);
}

bool LocalSaver::saveText(std::string_view name, std::string_view folder, std::string_view text) const {
    return TextFiles::write(folder, name, text);
}

bool LocalSaver::checkExist(std::string_view name, std::string_view folder) const {
    return TextFiles::exists(folder, name);
}

} // namespace vesko
