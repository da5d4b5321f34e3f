#pragma once

#include "platform/core/Services.h"

#include <string>
#include <vector>

namespace vesko {

/// Remembers every file that the layout writer has written, in order.
struct FileCollector {
    struct Record {
        std::string filename;
        /// Beneath the storage directory.
        std::string folder;
    };

    static FileCollector& i() { return instance<FileCollector>(); }

    std::vector<Record> list;
};

} // namespace vesko
