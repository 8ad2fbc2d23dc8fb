// icon: paints the game's application icon (the rock on a half-painted dungeon floor) at every size
// the desktop's hicolor theme asks for. The build runs it, so the icons always follow this drawing.
//
//   icon OUTPUT_DIR ICON_NAME   ->  OUTPUT_DIR/<N>x<N>/apps/ICON_NAME.png for each size

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Over(Rgba top, Rgba below) {
    const float a = top.a + below.a * (1.0f - top.a);
    if (a <= 0.0f) return {};
    auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1.0f - top.a)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// Signed distance to a rounded box centred at (cx, cy) with half sizes (hx, hy) and corner radius r.
float RoundedBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::abs(x - cx) - hx + r;
    const float qy = std::abs(y - cy) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The game's Slate level colours: dark floor, light wall, amber paint.
constexpr Rgba kWall{0.42f, 0.44f, 0.50f, 1.0f};
constexpr Rgba kFloor{0.20f, 0.20f, 0.23f, 1.0f};
constexpr Rgba kPaint{0.98f, 0.74f, 0.30f, 1.0f};
constexpr Rgba kShadow{0.0f, 0.0f, 0.0f, 0.35f};

// Which of the 3x3 floor tiles the rock has painted: it came down the left column and along the bottom.
constexpr std::array<std::array<bool, 3>, 3> kPainted = {
    {{true, false, false}, {true, false, false}, {true, true, true}}};  // the rock stands on the last one

// One sample of the icon at (x, y) in the unit square, y down.
Rgba Sample(float x, float y) {
    Rgba out;
    // The wall ring and the floor inside it.
    if (RoundedBox(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.16f) < 0.0f) out = kWall;
    if (RoundedBox(x, y, 0.5f, 0.5f, 0.40f, 0.40f, 0.10f) < 0.0f) out = {0.12f, 0.12f, 0.14f, 1.0f};
    const float tile = 0.8f / 3.0f;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float cx = 0.1f + tile * (static_cast<float>(col) + 0.5f);
            const float cy = 0.1f + tile * (static_cast<float>(row) + 0.5f);
            if (RoundedBox(x, y, cx, cy, tile * 0.44f, tile * 0.44f, 0.03f) < 0.0f) out = kPainted[row][col] ? kPaint : kFloor;
        }
    }
    // The rock at the end of the painted path, just stopped against the wall.
    const float rx = 0.5f + tile, ry = 0.5f + tile;
    const float radius = 0.118f;
    const float sx = x - rx - 0.025f, sy = y - ry - 0.03f;
    if (sx * sx + sy * sy < radius * radius) out = Over(kShadow, out);
    // A lumpy outline, so it reads as a stone rather than a ball.
    const float dx = x - rx, dy = y - ry;
    const float angle = std::atan2(dy, dx);
    const float lumpy = radius * (1.0f + 0.05f * std::sin(5.0f * angle + 0.7f) + 0.03f * std::sin(9.0f * angle));
    const float d = std::hypot(dx, dy);
    if (d < lumpy) {
        // Lit from the top left as a sphere, with a few facets.
        const float nx = dx / lumpy, ny = dy / lumpy;
        const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
        const float light = std::clamp(-0.5f * nx - 0.6f * ny + 0.62f * nz, 0.0f, 1.0f);
        const float facet = 0.07f * std::sin(4.0f * nx + 3.0f * ny + 1.0f) * std::sin(3.5f * ny - 2.5f * nx);
        const float shade = std::clamp(0.22f + 0.72f * light + facet, 0.0f, 1.0f);
        const float highlight = std::pow(std::max(0.0f, light), 24.0f) * 0.5f;
        out = {std::min(1.0f, 0.62f * shade + highlight), std::min(1.0f, 0.58f * shade + highlight),
               std::min(1.0f, 0.55f * shade + highlight), 1.0f};
    }
    return out;
}

std::vector<unsigned char> Render(int size) {
    constexpr int kSamples = 4;  // per axis
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size);
                    const float y =
                        (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size);
                    const Rgba s = Sample(x, y);
                    r += s.r * s.a;
                    g += s.g * s.a;
                    b += s.b * s.a;
                    a += s.a;
                }
            }
            unsigned char* p = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4];
            const float n = kSamples * kSamples;
            auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            p[0] = byte(a > 0 ? r / a : 0);
            p[1] = byte(a > 0 ? g / a : 0);
            p[2] = byte(a > 0 ? b / a : 0);
            p[3] = byte(a / n);
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon OUTPUT_DIR ICON_NAME\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::string name = argv[2];
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::filesystem::path dir = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path file = dir / (name + ".png");
        const std::vector<unsigned char> pixels = Render(size);
        if (!stbi_write_png(file.string().c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::fprintf(stderr, "icon: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
