/*
 * Draws a cartoon face as SVG text, with every feature chosen by the hash of a name.
 * DrawPortrait() spends one byte of the hash on each choice from the tables below, then fills the
 * chosen colours and paths into one template. Nothing is random or stored, so the tables, their
 * order and the order of the choices together decide what a name looks like.
 */
#include "sdk/simulation/portrait.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/digest.h"

namespace Orvane::Sdk {
namespace {

// The shadow colour paints the neck and ears, which sets them off from the face.
struct Skin {
  const char* face;
  const char* shadow;
};

struct Outfit {
  const char* backdrop;
  const char* shirt;
};

// Paths behind the head and over it.
struct Haircut {
  const char* back;
  const char* front;
};

// The length of each table is the divisor in the choice, so adding or removing an entry changes
// the faces of many existing names, not just a few.
constexpr std::array kSkins{Skin{"#FFE3C4", "#F5B88E"}, Skin{"#F6C697", "#DE9F6B"}, Skin{"#D99A66", "#B97848"},
                            Skin{"#A86B44", "#87502F"}};
constexpr std::array kOutfits{Outfit{"#8FDCFF", "#EC3560"}, Outfit{"#FFD75E", "#25A9EA"}, Outfit{"#A5E887", "#8A4FE0"},
                              Outfit{"#FFB3C7", "#1FA39A"}, Outfit{"#C9B0FF", "#FF9F2E"}, Outfit{"#8BEBD9", "#3F5FD9"}};
constexpr std::array kHairColors{"#33222F", "#6B3A22", "#C9562A", "#E8AC3A", "#E4E1F0"};
// The paths use the template's 100 by 100 grid. An empty back path draws nothing, for hair that
// does not show behind the head.
constexpr std::array kHaircuts{
    Haircut{"", "M25 48Q18 15 46 14Q58 8 66 17Q82 20 75 48Q72 36 66 31Q50 38 33 32Q28 38 25 48Z"},
    Haircut{"M50 13C18 13 20 46 17 62C12 86 36 86 50 82C64 86 88 86 83 62C80 46 82 13 50 13Z",
            "M24 50Q21 17 50 17Q79 17 76 50Q68 36 55 28Q42 42 24 50Z"},
    Haircut{"M50 3a12 11 0 1 0 .1 0Z", "M24 50Q20 17 50 17Q80 17 76 50Q68 38 50 29Q32 38 24 50Z"},
    Haircut{"M24 58a11 11 0 0 1-6-19a12 12 0 0 1 9-19a13 13 0 0 1 23-7a13 13 0 0 1 23 7a12 12 0 0 1 9 19"
            "a11 11 0 0 1-6 19Z",
            "M24 42Q24 18 50 18Q76 18 76 42q-9 1-11-8q-8 5-15-1q-7 6-15 1q-2 9-11 8Z"},
    Haircut{"M50 13C22 13 18 40 19 62Q20 72 34 71H66Q80 72 81 62C82 40 78 13 50 13Z",
            "M24 48Q22 17 50 17Q78 17 76 48L72 38Q50 33 28 38Z"}};

// A whole element and not just a path, so that an empty text in its place leaves the glasses out.
constexpr char kGlasses[] =
    R"(<path d="M40 41.5a8 8 0 1 0 .1 0ZM60 41.5a8 8 0 1 0 .1 0ZM48 49h4" fill="none" stroke="#3B1A45" )"
    R"(stroke-width="1.8"/>)";

// Later shapes cover earlier ones: the back hair lies under the shirt, neck and face, the front
// hair over the face, and the glasses over everything. fmt takes each brace as the start or end of
// a field, so a literal one would have to be doubled.
constexpr char kPicture[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">
<g transform="scale({scale})">
<rect width="100" height="100" fill="{backdrop}"/>
<circle cx="50" cy="50" r="42" fill="#FFFFFF" opacity="0.3"/>
<path d="{hairBack}" fill="{hair}"/>
<path d="M12 100Q14 79 41 77H59Q86 79 88 100Z" fill="{shirt}"/>
<path d="M42 66V78Q50 89 58 78V66Z" fill="{shadow}"/>
<circle cx="26" cy="52" r="5" fill="{shadow}"/><circle cx="74" cy="52" r="5" fill="{shadow}"/>
<ellipse cx="50" cy="48" rx="24" ry="26" fill="{face}"/>
<path d="{hairFront}" fill="{hair}"/>
<ellipse cx="40" cy="50" rx="3" ry="4" fill="#3B1A45"/><ellipse cx="60" cy="50" rx="3" ry="4" fill="#3B1A45"/>
<circle cx="39" cy="48.5" r="1.2" fill="#FFFFFF"/><circle cx="59" cy="48.5" r="1.2" fill="#FFFFFF"/>
<ellipse cx="34" cy="59" rx="4.5" ry="3" fill="#FF7A8C" opacity="0.5"/>
<ellipse cx="66" cy="59" rx="4.5" ry="3" fill="#FF7A8C" opacity="0.5"/>
<path d="M42 60H58Q57 69 50 69Q43 69 42 60Z" fill="#8C1F45"/>
<path d="M43.5 60.5H56.5L55.5 63.5H44.5Z" fill="#FFFFFF"/>
{glasses}</g></svg>)svg";

}  // namespace

std::string DrawPortrait(std::string_view name, int pixels) {
  const std::string genes = Sha256(name);
  // Each call uses up the next byte of the hash, which has 32, and five are needed. The cast keeps
  // the byte within 0 to 255: a byte of 200 picks index 200 % 6 = 2 from the six outfits.
  auto choose = [&genes, next = 0](const auto& choices) mutable {
    return choices[static_cast<unsigned char>(genes[next++]) % choices.size()];
  };
  // Swapping these calls would give each choice another byte and so change the faces.
  const Skin skin = choose(kSkins);
  const Outfit outfit = choose(kOutfits);
  const Haircut haircut = choose(kHaircuts);
  const char* hair = choose(kHairColors);
  // Two of the three entries are empty, so about one face in three wears glasses.
  const char* glasses = choose(std::array{kGlasses, "", ""});

  using fmt::arg;
  // The shapes keep their coordinates at any size: 256 pixels give a scale of 2.56.
  return fmt::format(kPicture, arg("size", pixels), arg("scale", pixels / 100.0), arg("backdrop", outfit.backdrop),
                     arg("shirt", outfit.shirt), arg("face", skin.face), arg("shadow", skin.shadow), arg("hair", hair),
                     arg("hairBack", haircut.back), arg("hairFront", haircut.front), arg("glasses", glasses));
}

}  // namespace Orvane::Sdk
