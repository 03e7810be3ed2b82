// quorvel-sim's pictures: picture writes the raster as a PNG, and pattern runs QVTUNE's
// test pattern with a key script and takes pictures along it.
#include "platform/sim/picture.h"
#include "sim_tool_run.h"
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <vector>

namespace {

// The picture is a PNG of the whole raster that libpng reads back: RGB, the raster's
// size, the vertical pulse along the top.
TEST(SimTool, PictureWritesTheRasterAsAPng) {
    ScratchFile png(".png");
    const std::string& file = png.path();
    ToolRun r = run_sim_tool("run\nvbe-set 4122\npicture " + file + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("picture file=" + file + " width=896 height=263\n"), std::string::npos)
        << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
    EXPECT_EQ(image.width, 896u);
    EXPECT_EQ(image.height, 263u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> dots(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, dots.data(), 0, nullptr));
    EXPECT_EQ((sim::Rgb{dots[0], dots[1], dots[2]}), sim::VSyncColour);

    for (const char* line :
         {"picture", "picture a.png b.png", "picture /nonexistent/folder/p.png"}) {
        SCOPED_TRACE(line);
        ToolRun bad = run_sim_tool(std::string(line) + "\n");
        EXPECT_EQ(bad.status, 2);
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find(":1: "), std::string::npos) << bad.err;
    }
}

// pattern runs QVTUNE /T with the named keys, takes the pictures where the script
// says, and reports the resident copy's settings after it.
TEST(SimTool, PatternRunsTheTestPatternWithAKeyScript) {
    ScratchFile before_png("_before.png"), after_png("_after.png");
    const std::string &before = before_png.path(), &after = after_png.path();
    ToolRun r = run_sim_tool("run\npattern 122 picture=" + before +
                             " right right up ! 1 picture=" + after + " enter\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\aQUORVEL -x-9 -y1 /11\npattern exit=0 center_x=-9 center_y=1 "
                         "sync_delay=1 disp_delay=0\n"),
              std::string::npos)
        << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, after.c_str())) << image.message;
    EXPECT_EQ(image.width, 896u);
    png_image_free(&image);
    EXPECT_NE(before_png.text(), after_png.text());

    ToolRun none = run_sim_tool("pattern esc\n");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "No resident QUORVEL found: run QUORVEL first.\npattern exit=1\n");
    for (const char* line :
         {"pattern sideways", "pattern 122 picture=/nonexistent/folder/p.png esc"}) {
        SCOPED_TRACE(line);
        ToolRun bad = run_sim_tool(std::string("run\n") + line + "\n");
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(":2: "), std::string::npos) << bad.err;
    }
}

}  // namespace
