// The files a written image carries for each system, read back from the image: autorun.inf for
// both Windows programs, .xdg-volume-info with the medium's names in its menus' languages, and
// the icon as a PNG and as an icns file that holds every size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check_support.h"
#include "disc_support.h"
#include "image_command.h"
#include "png_image.h"
#include "volume_icon.h"
#include "volume_info.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// Writes the image of `medium` with stand-in programs and extracts it into `tree`.
void BuildAndExtract(const Disc& work, const std::vector<std::string>& options,
                     const fs::path& tree) {
  const Result built = BuildMediumImage(work, options);
  ASSERT_EQ(built.status, 0) << built.out << built.err;
  ASSERT_TRUE(ExtractImage(work / "out.iso", tree));
}

TEST(MediumFiles, ReadBackFromTheImage) {
  const Disc work({{"medium/vudur.pmf", "Title=Halyard Atlas\r\n" + kExit},
                   {"medium/vudur.de.pmf", "Title=Halyard-Atlas der K\xC3\xBCsten\r\n" + kExit},
                   {"medium/vudur.pt-br.pmf", "Title=Atlas Halyard\r\n" + kExit},
                   {"medium/vudur.fr.pmf", "PlaySound=False\r\n" + kExit},
                   {"medium/extras.es.pmf", "Title=Extras\r\n" + kExit}});
  const fs::path tree = work / "tree";
  BuildAndExtract(work, {}, tree);

  // The plain section for every Windows, then the one 64-bit Windows prefers.
  EXPECT_EQ(ReadAll(tree / "autorun.inf"),
            "[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=Halyard Atlas\r\n"
            "action=Halyard Atlas\r\n[AutoRun.Amd64]\r\nopen=pennon64.exe\r\nicon=pennon64.exe\r\n"
            "label=Halyard Atlas\r\naction=Halyard Atlas\r\n");
  EXPECT_EQ(ReadAll(tree / "pennon64.exe"), "MZ 64");

  // The top menu's variants name the medium in their languages; one without a title, and
  // another menu's variant, do not.
  EXPECT_EQ(ReadAll(tree / ".xdg-volume-info"),
            "[Volume Info]\nName=Halyard Atlas\nName[de]=Halyard-Atlas der K\xC3\xBCsten\n"
            "Name[pt_BR]=Atlas Halyard\nIcon=.VolumeIcon.png\nIconFile=.VolumeIcon.png\n");
  const std::string png = ReadAll(tree / ".VolumeIcon.png");
  EXPECT_EQ(png, EncodePng(256, DrawPennant(256)));

  // The icns file, taken apart by icnsutils' own reader: one picture of each size.
  const fs::path icons = work / "icons";
  fs::create_directories(icons);
  ASSERT_EQ(RunProgram("icns2png", {"-x", "-o", icons, tree / ".VolumeIcon.icns"}), 0);
  std::set<std::string> extracted;
  for (const auto& entry : fs::directory_iterator(icons)) {
    extracted.insert(entry.path().filename().string());
  }
  EXPECT_EQ(extracted,
            (std::set<std::string>{".VolumeIcon_16x16x32.png", ".VolumeIcon_32x32x32.png",
                                   ".VolumeIcon_48x48x32.png", ".VolumeIcon_128x128x32.png",
                                   ".VolumeIcon_256x256x32.png", ".VolumeIcon_512x512x32.png"}));
}

TEST(MediumFiles, AGivenLabelIsTheOnlyName) {
  const Disc work({{"medium/vudur.pmf", "Title=Halyard Atlas\r\n" + kExit},
                   {"medium/vudur.de.pmf", "Title=Halyard-Atlas\r\n" + kExit}});
  const fs::path tree = work / "tree";
  BuildAndExtract(work, {"--label", " Field\\Guide\n"}, tree);
  EXPECT_EQ(ReadAll(tree / ".xdg-volume-info"),
            "[Volume Info]\nName=\\sField\\\\Guide \nIcon=.VolumeIcon.png\n"
            "IconFile=.VolumeIcon.png\n");
}

TEST(VolumeIcon, APennantOnATransparentCorner) {
  for (const int size : {16, 512}) {
    const std::vector<std::uint8_t> rgba = DrawPennant(size);
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size * size * 4));
    const auto pixel = [&](double x, double y) {
      const std::size_t at = (static_cast<std::size_t>(y * size) * static_cast<std::size_t>(size) +
                              static_cast<std::size_t>(x * size)) *
                             4;
      return std::vector<int>(rgba.begin() + static_cast<std::ptrdiff_t>(at),
                              rgba.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    };
    EXPECT_EQ(pixel(0, 0)[3], 0) << size;  // outside the tile
    EXPECT_EQ(pixel(0.5, 0.8), (std::vector<int>{0x1F, 0x4E, 0x79, 255})) << size;    // the tile
    EXPECT_EQ(pixel(0.45, 0.38), (std::vector<int>{0xF2, 0xA4, 0x13, 255})) << size;  // pennant
  }
}

}  // namespace
}  // namespace pennon
