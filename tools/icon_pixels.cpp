// Run while building: decodes a picture and writes its pixels as a C++ header,
// so that the program carries its icon ready to show. Decoding the PNG at
// start-up took 3 ms under X11, where the window system asks for the icon
// before the main window is shown.
//
//     icon_pixels PICTURE HEADER
//
// The header names the pixels' format, kIconFormat, so that the program
// reads them as they were written; each is a 32-bit word in this machine's
// byte order: the header is for the program built here.
#include <cstddef>
#include <cstdio>
#include <fstream>

#include <QFileInfo>
#include <QImage>
#include <QString>

namespace {

// What the window system takes without a conversion.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: icon_pixels PICTURE HEADER\n", stderr);
        return 2;
    }
    const QString picturePath = QString::fromLocal8Bit(argv[1]);
    const QImage picture = QImage(picturePath).convertToFormat(kFormat);
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ofstream header(argv[2]);
    header << "// Written while building by tools/icon_pixels.cpp from "
           << QFileInfo(picturePath).fileName().toStdString() << ".\n"
           << "#pragma once\n\n"
           << "#include <QImage>\n\n"
           << "inline constexpr int kIconWidth = " << picture.width() << ";\n"
           << "inline constexpr int kIconHeight = " << picture.height() << ";\n"
           << "inline constexpr auto kIconFormat = static_cast<QImage::Format>(" << static_cast<int>(kFormat) << ");\n"
           << "// Row after row.\n"
           << "alignas(4) inline constexpr unsigned char kIconPixels[] = {\n";
    const uchar* const bytes = picture.constBits();
    const auto count = static_cast<std::size_t>(picture.sizeInBytes());
    constexpr std::size_t kBytesPerLine = 16;
    char text[8];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%u,", static_cast<unsigned>(bytes[i]));
        header << text << ((i + 1) % kBytesPerLine == 0 ? "\n" : "");
    }
    header << "};\n";
    header.close();
    if (!header) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
