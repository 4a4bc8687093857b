#include "results/ui/PictureFile.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"

#include <string_view>

PictureFormat PictureFormatOf(const std::string& type)
{
    if (type == "png")
        return PictureFormat::Png;
    if (type == "svg")
        return PictureFormat::Svg;
    return PictureFormat::Bitmap;
}

bool WritePictureFile(const std::filesystem::path& fileName, const QByteArray& bytes)
{
    try {
        WriteWholeFile(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}
