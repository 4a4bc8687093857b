#include "results/BitmapFile.h"

#include <gtest/gtest.h>

namespace {

unsigned Byte(const std::string& file, std::size_t at) { return static_cast<unsigned char>(file[at]); }
unsigned Word(const std::string& file, std::size_t at) { return Byte(file, at) | Byte(file, at + 1) << 8; }

TEST(BitmapFile, PalettePixelsAreTheNearestColourOfTheirDepth)
{
    // Red and a near-white in one row; rows are padded to four bytes.
    const std::vector<std::uint32_t> pixels{0xFE0101, 0xF0F0F0};
    const std::string sixteen = BitmapFileBytes(pixels, 2, 1, BitmapColours::Sixteen, 72);
    const std::size_t offset = 14 + 40 + 16 * 4;
    ASSERT_EQ(sixteen.size(), offset + 4);
    EXPECT_EQ(Word(sixteen, 28), 4u);
    EXPECT_EQ(Word(sixteen, 10), offset);
    EXPECT_EQ(Byte(sixteen, offset), 0x9Fu); // red is colour 9, white colour 15
    // 72 pixels per inch are 2835 pixels per metre.
    EXPECT_EQ(Word(sixteen, 38), 2835u);

    const std::string mono = BitmapFileBytes(pixels, 2, 1, BitmapColours::BlackAndWhite, 72);
    EXPECT_EQ(Word(mono, 28), 1u);
    EXPECT_EQ(Byte(mono, 14 + 40 + 2 * 4), 0x40u); // dark red is black, the near-white white

    const std::string high = BitmapFileBytes(pixels, 2, 1, BitmapColours::HighColour, 72);
    EXPECT_EQ(Word(high, 28), 16u);
    EXPECT_EQ(Word(high, 54), 31u << 10); // five bits of red
    const std::string full = BitmapFileBytes(pixels, 2, 1, BitmapColours::TrueColour, 72);
    EXPECT_EQ(Word(full, 28), 24u);
    EXPECT_EQ(Byte(full, 56), 0xFEu); // blue, green, red
}

} // namespace
