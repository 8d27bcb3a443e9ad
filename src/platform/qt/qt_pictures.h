// Pictures: the built-in pictures drawn by the program and picture files loaded from disc.
#pragma once

#include <QImage>
#include <string>

namespace pennon {

// The built-in picture of that name ("program-icon", "disc-icon", "movie"), 32 by 32 pixels.
QImage BuiltInPicture(const std::string& name);

// Reads a BMP, JPEG, PNG or GIF file. Raises error 53 when `hostPath` is no file and 481 when it
// holds no readable picture: damaged, cut short, or of absurd size; the errors name `corePath`.
QImage ReadPictureFile(const std::string& hostPath, const std::string& corePath);

}  // namespace pennon
