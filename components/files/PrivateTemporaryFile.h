#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A file of the program's own in the temporary folder, which every user and every instance share: it has the
// name it is given inside a folder of an unpredictable name, both created exclusively and open to this user
// alone, so that no other user can read it, aim it elsewhere by a link, or take its name first. File and folder
// go when the object goes. A file that cannot be made raises EInOutError.
class PrivateTemporaryFile {
public:
    explicit PrivateTemporaryFile(const std::string& name);
    ~PrivateTemporaryFile();
    PrivateTemporaryFile(const PrivateTemporaryFile&) = delete;
    PrivateTemporaryFile& operator=(const PrivateTemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes the bytes as the file's whole text through the descriptor it was created with; EInOutError when
    // they cannot all be written.
    void Write(std::string_view bytes) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    int fd_ = -1;
};
