/*
 * Keeps each field in a file of its own, named by the digest of the field inside a folder named by
 * the digest of the key. The storage folder is asked for at each call, so existing records follow
 * `setDataDir`.
 */
#include "platform/io/PersistentRecord.h"

#include "platform/io/Files.h"
#include "platform/io/Md5.h"

namespace vesko {

namespace {

constexpr std::string_view STORE = "records";

} // namespace

PersistentRecord::PersistentRecord(std::string_view key) : _folderName(md5Hex(key)) {}

std::optional<std::string> PersistentRecord::get(std::string_view field) const {
    return files().storage().sub(STORE).sub(_folderName).read(md5Hex(field));
}

bool PersistentRecord::set(std::string_view field, std::string_view value) const {
    return files().storage().sub(STORE).sub(_folderName).write(md5Hex(field), value);
}

} // namespace vesko
