#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// Reads the options of a program by the rules that all of ours keep: a bad option ends it with status 2 and one short
/// line that names the option and shows what was given safely. A value that begins with "--" is another option, and
/// refused as a value. A command line that is refused leaves nothing on disk.
class OptionParser {
public:
    static constexpr int BAD_OPTION_STATUS = 2;
    /// A longer web address is refused. Bases are short, and paths are added to them.
    static constexpr std::size_t LONGEST_ADDRESS = 2048;

    /// Gives the empty text for a value that it takes, and otherwise the reason, to follow the value as it is shown.
    using Reader = std::function<std::string(const std::string& value)>;

    /// Without `version`, the program has no `--version`.
    OptionParser(std::string program, std::string description, std::string version = "");
    ~OptionParser();

    void add(std::string option, std::string valueName, std::string help, Reader read);
    /// Any text. `value` must outlive `parse`, as with each of these.
    void addText(std::string option, std::string valueName, std::string help, std::string& value);
    void addPositive(std::string option, std::string help, double& value);
    /// From one to `most` host names or IP addresses, without a port.
    void addHosts(std::string option, std::string help, std::vector<std::string>& hosts, int most);
    /// A base that paths are added to: an http or https address without a query, a fragment, a user name or a
    /// password, whose port if any is from 1 to 65535, and that a download can reach. Closing slashes are dropped.
    void addAddress(std::string option, std::string help, std::string& value);
    /// A folder that can be written to, made if it is not there. Folders are made once every option has been read.
    void addFolder(std::string option, std::string valueName, std::string help, std::string& value);

    /// Gives an exit status when the program should end instead of run: after `--help`, `--version` or a bad option.
    std::optional<int> parse(int argc, const char* const* argv, std::ostream& output, std::ostream& errors);
    /// For a value that only the program can judge, once it has parsed: writes the line of a bad option and gives its
    /// status. The folders that the parse made are taken away again.
    int refuse(std::string_view option, std::string_view value, std::string_view reason, std::ostream& errors);

    /// Enough of a value to recognise it, quoted: its first 40 characters, with every character that could move the
    /// cursor, end the line, start an escape sequence or turn the text around shown as "?". What lies between a
    /// leading "scheme://" (or the start) and the last "@" is left out, as "...": however an address or a host is read,
    /// a user name or password stands before an "@".
    static std::string shown(std::string_view value);

private:
    struct Parser;
    struct FolderOption {
        std::string option;
        std::string* value;
    };

    /// Makes and tries each folder; on the first that fails, takes away what was made and writes the bad option's line.
    std::optional<int> makeFolders(std::ostream& errors);
    void removeMadeFolders();

    std::unique_ptr<Parser> _parser;
    std::vector<FolderOption> _folders;
    /// Each folder that was not there before, in the order made.
    std::vector<std::filesystem::path> _made;
};

} // namespace vesko
