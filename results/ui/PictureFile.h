#pragma once

#include <QByteArray>

#include <filesystem>
#include <string>

enum class PictureFormat { Bitmap, Png, Svg };

// The format of a picture type named by its extension ("png", "svg"); a bitmap for any other.
PictureFormat PictureFormatOf(const std::string& type);

// Writes the bytes of a picture drawn in memory as the whole file, through the program's file saver: a
// failed write leaves an old file of the name as it was. False when the file could not be written.
bool WritePictureFile(const std::filesystem::path& fileName, const QByteArray& bytes);
