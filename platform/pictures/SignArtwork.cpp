/*
 * Builds a complete SVG document in memory for one sign and hands it back as UTF-8 bytes. A frame
 * string supplies the tile, its gradients and numbered markers, and a table entry supplies the
 * drawing; each public function checks its one-based number, picks the entry and fills the
 * markers. Zodiac glyphs are bare path data, so their frame decides how they are stroked. Animals
 * and elements are whole SVG shapes whose class attributes are first swapped for real paint
 * attributes. Nothing that changes is kept between calls, so they may come in any order.
 */
#include "SignArtwork.h"

#include <QString>

#include <utility>

namespace vantrel::pictures::detail {

namespace {

// Western signs: golden strokes on a night-blue tile.
constexpr const char* ZodiacGlyphs[12] = {
    // Capricorn: a V whose right arm ends in a loop.
    "M5 9 Q7 8 8.5 11 L11.5 23 L15 9.5 Q16 7.5 17.5 9.5 L19 21 C19.5 26 26.5 26.5 26.5 21.5 "
    "C26.5 17.5 21 17 19.5 21.5 C18.5 25 16 27.5 13 27.5",
    // Aquarius: two zigzag waves.
    "M4 13 L8 9 L12 13 L16 9 L20 13 L24 9 L28 13 M4 22 L8 18 L12 22 L16 18 L20 22 L24 18 L28 22",
    // Pisces: two arcs back to back, joined by a bar.
    "M8 5 Q15.5 16 8 27 M24 5 Q16.5 16 24 27 M7.5 16 L24.5 16",
    // Aries: the ram's horns.
    "M16 27 L16 12 M16 12 C16 3.5 5.5 3 5.5 10 C5.5 13 7.5 15 10 15 M16 12 C16 3.5 26.5 3 26.5 10 "
    "C26.5 13 24.5 15 22 15",
    // Taurus: the bull's head and horns.
    "M5 5 Q7 13.5 16 13.5 Q25 13.5 27 5 M16 13.5 A6.5 6.5 0 1 0 16.01 13.5",
    // Gemini: the twins' pillars between two arcs.
    "M6 6 Q16 10 26 6 M6 26 Q16 22 26 26 M12 8.4 L12 23.6 M20 8.4 L20 23.6",
    // Cancer: two curls.
    "M5.5 12 A3.6 3.6 0 1 0 12.7 12 A3.6 3.6 0 1 0 5.5 12 M9.1 8.4 Q19 4.5 27 10.5 "
    "M19.3 20 A3.6 3.6 0 1 0 26.5 20 A3.6 3.6 0 1 0 19.3 20 M22.9 23.6 Q13 27.5 5 21.5",
    // Leo: the lion's mane and tail.
    "M5.5 21 A3.8 3.8 0 1 0 13.1 21 A3.8 3.8 0 1 0 5.5 21 M12.3 18.5 C9.5 12 11 5 17.5 5 "
    "C24 5 24.5 12 21.5 17.5 C19 22 19.5 27 23.5 27 C25.5 27 27 25.5 27 23.5",
    // Virgo: an m with a closed loop on its last leg.
    "M4 8 L6 8 L6 24 M6 11.5 C6 7.5 12 7.5 12 11.5 L12 24 M12 11.5 C12 7.5 18 7.5 18 11.5 "
    "L18 21.5 C18 27.5 26.5 26.5 26.5 19.5 C26.5 14.5 21 15.5 21 19.5 C21 24 23.5 27.5 27 28",
    // Libra: the scales.
    "M5 25 L27 25 M5 20 L11.5 20 C8 17.5 8 10 16 10 C24 10 24 17.5 20.5 20 L27 20",
    // Scorpio: an m whose last leg ends in an arrow.
    "M4 8 L6 8 L6 24 M6 11.5 C6 7.5 12 7.5 12 11.5 L12 24 M12 11.5 C12 7.5 18 7.5 18 11.5 "
    "L18 23 C18 25 19 26 21 26 L27.5 26 M24.5 23 L27.5 26 L24.5 29",
    // Sagittarius: the archer's arrow.
    "M6.5 25.5 L25.5 6.5 M15 6.5 L25.5 6.5 L25.5 17 M9.5 13.5 L18.5 22.5",
};

// The marker %1 stands twice and QString::arg fills both with the same path data, so the glyph is
// drawn first as a wide dark stroke shifted by (0.5, 0.8) and then as a narrower golden one on
// top. Swapping the two paths would lay the shadow over the gold. Both carry fill='none', because
// SVG otherwise fills even an open outline with black. A percent sign followed by a digit must not
// be added to this text for another purpose, as arg would take it for a marker.
constexpr const char* ZodiacFrame =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32' width='32' height='32'>"
    "<defs><radialGradient id='bg' cx='0.35' cy='0.3' r='0.95'>"
    "<stop offset='0' stop-color='#31498f'/><stop offset='1' "
    "stop-color='#0b1333'/></radialGradient>"
    "<linearGradient id='ink' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#fff0b8'/><stop offset='1' "
    "stop-color='#e8a634'/></linearGradient></defs>"
    "<rect x='0.5' y='0.5' width='31' height='31' rx='5' fill='url(#bg)' stroke='#6277bd' "
    "stroke-width='1'/>"
    "<path d='%1' fill='none' stroke='#06091c' stroke-opacity='0.55' stroke-width='3.6' "
    "stroke-linecap='round' stroke-linejoin='round' transform='translate(0.5 0.8)'/>"
    "<path d='%1' fill='none' stroke='url(#ink)' stroke-width='2.3' stroke-linecap='round' "
    "stroke-linejoin='round'/></svg>";

// Chinese animals: gold paper-cut silhouettes on a lacquer-red tile. Each entry is the SVG
// content drawn over the tile; class names pick the colours below.
constexpr const char* AnimalArt[12] = {
    // Rat: pointed snout, round ear, long thin tail.
    "<path class='g' d='M7 21.5 C9 18 14 15 20 15 C26 12 37 12 42 16 C45.5 19 45 24.5 41 26 "
    "L37 26 L37 28 L33.5 28 L33.5 26 L20 26 L20 28 L16.5 28 L16.5 25.5 C13 24.5 9.5 23 7 21.5 Z'/>"
    "<circle class='g' cx='20' cy='13.5' r='3.6'/><circle class='d' cx='20' cy='13.5' r='1.7'/>"
    "<circle class='d' cx='13.5' cy='19' r='1'/>"
    "<path class='s' d='M42.5 22 C50 24.5 55 26 58 20.5 C60 16.5 57.5 13.5 55.5 15.5' "
    "stroke-width='1.6'/>"
    "<path class='s' d='M8.5 21 L3.5 19.5 M8.5 21.5 L3.5 22.5' stroke-width='0.6'/>",
    // Ox: heavy body, lowered head with curved horns, tufted tail.
    "<path class='g' d='M17 11 C26 7.5 44 8 51 10.5 C55 12 56.5 15 56 19 L55.5 21.5 L55 28 "
    "L51 28 L50.5 22 L47 22 L46.5 28 L42.5 28 L42 22 L27 22 L26.5 28 L22.5 28 L22 22 "
    "L20 22 L19.5 28 L15.5 28 L16 20 C14 20 13 20.5 11.5 22.5 L8 23.5 C6 23.5 5.5 22 6 20.5 "
    "L8 14.5 C9 12 12 10.5 17 11 Z'/>"
    "<path class='g' d='M10 12.5 C6 12 3.5 8.5 5.5 4.5 C6 8 8 9.5 12 10.5 Z'/>"
    "<path class='g' d='M14.5 11 C17 9 18 6 17 3.5 C20.5 6.5 19.5 10.5 16 12.5 Z'/>"
    "<circle class='d' cx='10.5' cy='15.5' r='1.1'/>"
    "<path class='s' d='M55.5 12 C58.5 14 59 19 58 23' stroke-width='1.3'/>"
    "<ellipse class='g' cx='58' cy='23.5' rx='1.6' ry='2.2'/>",
    // Tiger: long cat body with stripes, round ears, tail curling up.
    "<path class='g' d='M14 14.5 C20 11.5 40 11 48 12 C52 12.5 54.5 15 53.5 19.5 L53.5 27.5 "
    "L49.5 27.5 L49 21.5 L45 21.5 L44.5 27.5 L40.5 27.5 L40 21 L24 21 L23.5 27.5 L19.5 27.5 "
    "L19 21 L17.5 21 L17 27.5 L13 27.5 L13.5 19.5 Z'/>"
    "<circle class='g' cx='11' cy='15' r='6.3'/>"
    "<path class='g' d='M5.8 12 L6 6.5 L10 9 Z M12 9 L15.5 6.5 L16 12 Z'/>"
    "<path class='g' d='M6 16 L3 18 L4.5 20 L9 20 Z'/>"
    "<path class='s' d='M52.5 14 C57 12.5 58 8 61 6.5' stroke-width='2'/>"
    "<path class='sd' d='M24 12.5 Q25.5 15 24 17.5 M29 12 Q30.5 15 29 18 M34 12 Q35.5 15 34 18 "
    "M39 12 Q40.5 15 39 18 M44 12.5 Q45.5 15 44 17.5 M49 13.5 Q50.5 15.5 49.5 18' "
    "stroke-width='1.4'/>"
    "<circle class='d' cx='8.5' cy='13.8' r='1'/><circle class='d' cx='12.7' cy='13.8' r='1'/>"
    "<path class='sd' d='M9.5 17.5 L11.7 17.5' stroke-width='0.9'/>",
    // Rabbit: sitting, long upright ears, round tail.
    "<ellipse class='g' cx='35' cy='20' rx='11.5' ry='8'/>"
    "<circle class='g' cx='22.5' cy='15.5' r='5.8'/>"
    "<path class='g' d='M19 11.5 C15.5 5 15.5 0.5 18 0.8 C20.5 1 22.5 5 22.5 10.5 Z'/>"
    "<path class='g' d='M23 10.5 C23.5 5 25.5 0.8 27.8 1.6 C29.5 2.5 27 8 25.5 11.5 Z'/>"
    "<path class='d' d='M18.6 9 C17 5 17 2.5 18 2.5 C19.5 3 20.5 6 20.8 9.5 Z'/>"
    "<circle class='g' cx='46.5' cy='17' r='3.3'/>"
    "<ellipse class='g' cx='25.5' cy='26.5' rx='4.5' ry='2'/>"
    "<ellipse class='g' cx='37' cy='27' rx='7.5' ry='2.3'/>"
    "<circle class='d' cx='20.5' cy='14.5' r='1.1'/><circle class='d' cx='17' cy='17.3' r='0.8'/>",
    // Dragon: a winding body with a spiky crest, horned head and clawed legs.
    "<path class='s' d='M13 14 C19 23.5 26 25 32 16.5 C38 8 44.5 10 48.5 18 C51.5 24 56 24.5 "
    "60.5 18.5' stroke-width='4.6'/>"
    "<path class='g' d='M18 17 L19 12.5 L21.5 17.5 Z M24 19.5 L26.5 15 L28 19.5 Z "
    "M30.5 15 L33 10 L34.5 14.5 Z M37 10.5 L39.5 6.5 L40.5 11 Z M43 12 L46.5 9 L46.5 14 Z "
    "M49 18 L52.5 16 L51.5 20.5 Z M55.5 19.5 L58.5 15.5 L59 20 Z'/>"
    "<path class='g' d='M16 11 L11 8.5 L6 10 L2.5 13 L7.5 13.5 L3.5 16.5 L9 17 L14.5 17 Z'/>"
    "<path class='s' d='M12 9 L14.5 4.5 M10 9 L10.5 5' stroke-width='1.3'/>"
    "<path class='s' d='M24.5 22.5 L22.5 27.5 M21 28 L24.5 27.5 M43.5 17 L45 26.5 M43 27.5 "
    "L46.5 26.5' stroke-width='1.6'/>"
    "<circle class='d' cx='10' cy='11.2' r='1'/>"
    "<path class='s' d='M5 13.5 C3 14.5 1.5 17 2 19' stroke-width='0.7'/>",
    // Snake: a coiled body, raised head and forked tongue.
    "<path class='s' d='M58.5 24.5 C50 28.5 42 26.5 40 20.5 C38 14 30.5 12.5 26.5 18.5 "
    "C22.5 24.5 13.5 26.5 10.5 20.5 C8.5 16 10 12 14 11' stroke-width='4.2'/>"
    "<ellipse class='g' cx='15.5' cy='10.5' rx='4.6' ry='3.2'/>"
    "<circle class='d' cx='15' cy='9.5' r='0.95'/>"
    "<path class='t' d='M11 11 L6.5 11 M6.5 11 L4.5 9.5 M6.5 11 L4.5 12.5' stroke-width='0.9'/>"
    "<path class='sd' d='M47 25.5 L48 27.5 M41.5 21.5 L43.5 22 M38 15 L39.5 13.5 M30 14 L30.5 "
    "12.5 M24 21 L25.5 22 M16 23.5 L16.5 25.5' stroke-width='1'/>",
    // Horse: long neck and head, flowing mane and tail, slender legs.
    "<path class='g' d='M24 12 C32 10 42 10 48 11.5 C51 12.5 52 15.5 51 19 L51 27.5 L48 27.5 "
    "L47.5 20.5 L45 20.5 L44.5 27.5 L41.5 27.5 L41 20.5 L28 20.5 L27.5 27.5 L24.5 27.5 "
    "L24 20.5 L23 20.5 L22.5 27.5 L19.5 27.5 L20 18 C19 16.5 18 15 16.5 13.5 L13 10.5 "
    "L8 11.5 C6 12 5 10.5 6 9 L10.5 4.5 C12.5 2.5 15.5 2.5 17.5 4.5 C20 7 21.5 10 24 12 Z'/>"
    "<path class='g' d='M13 3.8 L13.5 1 L15.5 3.5 Z'/>"
    "<path class='sd' d='M16.5 5 C18.5 7 20 9.5 22.5 11.5' stroke-width='1'/>"
    "<path class='s' d='M50 13 C56 13.5 58.5 19.5 56.5 25.5' stroke-width='2.6'/>"
    "<circle class='d' cx='11.5' cy='6.5' r='0.9'/>",
    // Sheep: a woolly cloud on thin legs, a dark face.
    "<path class='w' d='M26 11.5 A5 5 0 0 1 33 9 A5.5 5.5 0 0 1 41 9.5 A5 5 0 0 1 47.5 14 "
    "A5 5 0 0 1 46 22.5 A5.5 5.5 0 0 1 37.5 25.5 A5.5 5.5 0 0 1 28.5 25 A5 5 0 0 1 22.5 19.5 "
    "A5 5 0 0 1 26 11.5 Z'/>"
    "<path class='g' d='M27 24 L27 28.5 L29.3 28.5 L29.3 24 Z M32 24 L32 28.5 L34.3 28.5 "
    "L34.3 24 Z M39.5 24 L39.5 28.5 L41.8 28.5 L41.8 24 Z M43.5 23 L43.5 28.5 L45.8 28.5 "
    "L45.8 23 Z'/>"
    "<path class='g' d='M24.5 13 C21 11.5 17 12 15 15 L13 19 C12.5 21 14 22 15.5 21.5 L19 20 "
    "C22 19 24.5 17 24.5 13 Z'/>"
    "<path class='g' d='M21 13 C23.5 14 24.5 16.5 23 17.5 C21.5 16.5 20.5 15 21 13 Z'/>"
    "<circle class='d' cx='17.5' cy='15.7' r='0.95'/>"
    "<path class='sd' d='M30 13 Q32 12 34 13 M37 12 Q39 11 41 12.5 M31 18.5 Q33 17.5 35 "
    "18.5 M39 18 Q41 17 43 18.5 M26 17 Q27.5 16 29 17' stroke-width='0.8'/>",
    // Monkey: sitting, round face and ears, long curled tail.
    "<ellipse class='g' cx='34' cy='20' rx='8.5' ry='8'/>"
    "<circle class='g' cx='24' cy='11' r='6.2'/>"
    "<circle class='g' cx='30' cy='10.5' r='2.4'/>"
    "<ellipse class='w' cx='22.5' cy='12.5' rx='4' ry='3.6'/>"
    "<circle class='d' cx='21' cy='11.3' r='0.9'/><circle class='d' cx='24.2' cy='11.3' r='0.9'/>"
    "<path class='sd' d='M21.5 14.5 Q22.6 15.3 23.8 14.5' stroke-width='0.7'/>"
    "<path class='s' d='M29 17.5 C24 19.5 22.5 23.5 24.5 27.5 M37.5 25.5 C40.5 28.5 32 28.5 "
    "28.5 27.5' stroke-width='2.6'/>"
    "<path class='s' d='M42 23.5 C50.5 26.5 55.5 20.5 53.5 13.5 C52.5 9.5 47.5 10 48.5 14' "
    "stroke-width='1.9'/>",
    // Rooster: comb and wattle, arched tail feathers, thin legs.
    "<circle class='g' cx='21' cy='9.5' r='3.8'/>"
    "<path class='g' d='M18 11 C16.5 16.5 19 22.5 26 24.5 C34 26.5 42 24.5 44.5 18 L44.5 15.5 "
    "C40 18 34 18.5 30 16.5 C27 15 25.5 12.5 24.5 9 Z'/>"
    "<path class='r' d='M17.5 7 C17 3.5 19.5 3.5 20 5 C20.5 2 23.2 2.5 23 5 C24.8 3.8 25.8 6 "
    "24.3 7.5 Z M18.3 11.5 C17.2 13 17.5 15.5 19 15 C19.5 14 19.5 12.5 19 11.5 Z'/>"
    "<path class='o' d='M17.8 8.8 L14 10.3 L17.8 11.3 Z'/>"
    "<circle class='d' cx='20.3' cy='8.8' r='0.9'/>"
    "<path class='s' d='M42.5 17 C45.5 8 52 3.5 57 5.5 M43.5 18 C49 10.5 55 9.5 59 13 "
    "M43.5 19.5 C50 16 55.5 17 58 21.5' stroke-width='2.1'/>"
    "<path class='sd' d='M28 19 C31 22 36 22.5 39 20.5' stroke-width='1'/>"
    "<path class='s' d='M29 24.5 L28 29.5 M26 29.5 L30 29.5 M34 25 L35 29.5 M33 29.5 L37 29.5' "
    "stroke-width='1.2'/>",
    // Dog: ears down, tail up, standing.
    "<path class='g' d='M18.5 14 C26 13 38 13 46 14 C48.5 14.5 49.5 16 49.5 18 L49.5 27.5 "
    "L46 27.5 L45.5 21.5 L42.5 21.5 L42 27.5 L38.5 27.5 L38 21 L25 21 L24.5 27.5 L21 27.5 "
    "L20.5 21.5 L20 21.5 L19.5 27.5 L16 27.5 L16.5 20.5 C15.5 18.5 15.5 15.5 18.5 14 Z'/>"
    "<path class='g' d='M19 15.5 L17.5 9 C17 6.5 15 5.5 12.5 6.5 L10.5 8 L5.5 9.5 L4.5 12.5 "
    "L10 13.5 L15.5 16.5 Z'/>"
    "<path class='d' d='M13.5 7 C16 7 17 10.5 15.3 12.8 C13.5 11.5 13 9 13.5 7 Z'/>"
    "<circle class='d' cx='10.8' cy='9' r='0.9'/><circle class='d' cx='5.2' cy='10' r='0.9'/>"
    "<path class='s' d='M48.5 15.5 C52.5 12.5 53.5 8.5 52.5 5' stroke-width='2.3'/>",
    // Boar: heavy body with a bristled back, snout and tusk, short legs.
    "<path class='g' d='M14 13.5 C18 9 28 7.5 40 8 C48 8.5 53.5 12 53.5 18 C53.5 21 52.5 23 "
    "50.5 23.5 L50.5 27.5 L46.5 27.5 L46 23.5 L40.5 23.5 L40 27.5 L36 27.5 L35.5 23.5 L24.5 "
    "23.5 L24 27.5 L20 27.5 L19.5 22.5 C17 21.5 14 20.5 11 19.5 L7.5 19 L6.5 16 L8 13.5 Z'/>"
    "<path class='g' d='M19 9.5 L22 7 L23.5 9 L26 5.5 L28 8 L30.5 5 L32.5 7.5 L35 5 L37 7.5 "
    "L39.5 5.5 L41 8.5 Z'/>"
    "<path class='g' d='M17.5 11 L19.5 4.5 L23 10 Z'/>"
    "<path class='d' d='M6.5 15.5 L8 13.5 L8.5 19 L7.2 19 Z'/>"
    "<path class='w2' d='M10.8 18.9 C9.6 18.2 9.5 17 10.4 16.1' stroke-width='1.1'/>"
    "<circle class='d' cx='14.5' cy='14' r='1'/>"
    "<path class='s' d='M53 15 C57.5 14 57.5 18.5 55.5 18.5 C54 18.5 54 16.5 56 15.5' "
    "stroke-width='1.2'/>",
};

// Here %1 receives whole shapes rather than path data. It stands after the rect because SVG paints
// in document order and the tile would otherwise cover the animal. The gradient id gold has no
// user in this string: animalSvg turns the artwork's g class into fill='url(#gold)', so the id and
// that paint list must change together. The gradient's 0 to 1 range spans the bounding box of each
// shape that uses it, so a small ear runs from light to dark just as the large body does.
constexpr const char* AnimalFrame =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 32' width='64' height='32'>"
    "<defs><radialGradient id='bg' cx='0.4' cy='0.3' r='0.9'>"
    "<stop offset='0' stop-color='#b3211f'/><stop offset='1' "
    "stop-color='#5a0a0c'/></radialGradient>"
    "<linearGradient id='gold' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#ffe79a'/><stop offset='1' "
    "stop-color='#e39b22'/></linearGradient>"
    "</defs>"
    "<rect x='0.5' y='0.5' width='63' height='31' rx='5' fill='url(#bg)' stroke='#e0a84a' "
    "stroke-width='1'/>%1</svg>";

// Chinese elements: a light pictogram on a tile of the element's colour.
struct ElementArt {
    // Colour at the upper end of the tile's vertical gradient. Like the other two colours it is
    // pasted into an attribute as it stands, so it must be text that SVG reads as a colour.
    const char* top;
    // Colour at the lower end of the gradient, used a second time for the artwork's e class: dark
    // detail lines drawn over a light shape, such as the ridge along the sword.
    const char* bottom;
    // The light colour of the pictogram. It fills the i shapes, strokes the l lines and also tints
    // the tile's border, so changing it alters all three.
    const char* ink;
    // Shapes in the units of the 15 × 32 viewBox. Class i means filled with ink, l a line in ink,
    // and e a faint line in the bottom colour. A shape that brings its own fill attribute, like
    // the inner flame with #ff9a2e, passes through unchanged. Lines give their own stroke-width,
    // since the class does not set one.
    const char* art;
};
// The position in this table is the element's number less one, so Metal at index 0 answers to 1
// and Earth at index 4 to 5. Reordering the entries would change which picture each number gives.
constexpr ElementArt Elements[5] = {
    // Metal: a sword.
    {"#8a94a6", "#2a2f3a", "#ffffff",
     "<path class='i' d='M7.5 2.5 L9.3 6 L9.3 20.5 L5.7 20.5 L5.7 6 Z'/>"
     "<path class='e' d='M7.5 5.5 L7.5 19.5' stroke-width='0.6'/>"
     "<rect class='i' x='3' y='20.5' width='9' height='2.2' rx='1'/>"
     "<rect class='i' x='6.6' y='22.7' width='1.8' height='5'/>"
     "<circle class='i' cx='7.5' cy='28.8' r='1.5'/>"},
    // Water: a drop over waves.
    {"#2f7fe0", "#0a2150", "#d8f2ff",
     "<path class='i' d='M7.5 3 C7.5 3 2.3 10.5 2.3 14.3 C2.3 17.4 4.6 19.6 7.5 19.6 "
     "C10.4 19.6 12.7 17.4 12.7 14.3 C12.7 10.5 7.5 3 7.5 3 Z'/>"
     "<path class='e' d='M5 13.5 C5 12 5.8 10.8 6.5 10' stroke-width='0.9'/>"
     "<path class='l' d='M1.5 24 Q3.5 22 5.5 24 T9.5 24 T13.5 24 M1.5 28 Q3.5 26 5.5 28 T9.5 28 "
     "T13.5 28' stroke-width='1.4'/>"},
    // Wood: a tree.
    {"#3fa34a", "#0f3a15", "#e4ffc4",
     "<path class='i' d='M7.5 2.5 L11.3 9 L9.2 9 L12.8 15 L10.3 15 L13.8 21.5 L1.2 21.5 "
     "L4.7 15 L2.2 15 L5.8 9 L3.7 9 Z'/>"
     "<rect class='i' x='6.3' y='21' width='2.4' height='5.5'/>"
     "<path class='l' d='M1.5 28 L13.5 28' stroke-width='1.2'/>"},
    // Fire: a flame.
    {"#e0521c", "#4a0b03", "#fff1a8",
     "<path class='i' d='M7.5 2.5 C9.3 8 13.3 10 12.8 17.5 C12.5 23 10.2 27.5 7.5 27.5 "
     "C4.8 27.5 2.2 24.5 2.3 19.5 C2.4 15.5 4.6 13.5 5.4 10 C6.6 12.2 6.6 14.5 7.2 15.5 "
     "C8.6 12.5 8.6 7 7.5 2.5 Z'/>"
     "<path fill='#ff9a2e' d='M7.5 15 C8.8 18 10.3 19.5 10 22.5 C9.8 25 8.8 26.3 7.5 26.3 "
     "C6.2 26.3 5 25 5 22.8 C5 20.5 6.3 19.5 6.6 17.5 C7.2 18.5 7.4 19.3 7.7 19.8 "
     "C8.1 18 8 16.5 7.5 15 Z'/>"},
    // Earth: a mountain over layers of ground.
    {"#c28a36", "#4a2f0b", "#fff0c8",
     "<path class='i' d='M1 21 L6 10 L8 13.5 L10 9.5 L14 21 Z'/>"
     "<path fill='#d9b878' d='M6 10 L7.3 12.8 L6.2 13.8 L5.2 12 Z M10 9.5 L11 12.4 L10 12.9 "
     "L9.2 11.9 Z'/>"
     "<path class='l' d='M1.5 24 L13.5 24 M2.5 27 L12.5 27 M4 30 L11 30' stroke-width='1.4'/>"},
};

// Markers %1 and %2 take the gradient's ends, %3 the border colour and %4 the artwork. The border
// is 1 unit wide and centred on the edge of the rect, so a rect from 0.5 to 14.5 paints from 0 to
// 15 and just fills the viewBox. Starting it at 0 would cut off the outer half of the border. The
// other two frames use the same half-unit inset.
constexpr const char* ElementFrame =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 15 32' width='15' height='32'>"
    "<defs><linearGradient id='bg' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='%1'/><stop offset='1' stop-color='%2'/></linearGradient>"
    "</defs>"
    "<rect x='0.5' y='0.5' width='14' height='31' rx='3' fill='url(#bg)' stroke='%3' "
    "stroke-opacity='0.45' stroke-width='1'/>%4</svg>";

} // namespace

// The numbering starts at Capricorn, not at Aries: sign 1 reads ZodiacGlyphs[0], sign 4 gives
// Aries and sign 12 reads index 11, Sagittarius. A caller that counts from Aries has to convert
// first.
QByteArray zodiacSvg(int sign) {
    // Both ends are tested before 1 is subtracted, so 0 cannot turn into index -1 and 13 cannot
    // reach index 12, one past the table. Such a number gives an empty byte array, not a blank
    // tile, and raises no error.
    if (sign < 1 || sign > 12)
        return {};
    // A single arg call is enough for the two markers, because it replaces each occurrence of the
    // lowest-numbered one. Frame and glyphs are plain ASCII, so reading them as Latin-1 and
    // writing UTF-8 leaves the bytes unchanged.
    return QString::fromLatin1(ZodiacFrame).arg(QLatin1String(ZodiacGlyphs[sign - 1])).toUtf8();
}

// Works in two text passes: the class names in the chosen drawing become paint attributes, then
// the finished drawing goes into the frame. For animal 1 the rat's eye, a circle with class='d',
// comes out with fill='#5e0a0c', and its tail with class='s' becomes an unfilled #f4c04c stroke
// that keeps its own width of 1.6.
QByteArray animalSvg(int animal) {
    // The limits match the twelve entries of AnimalArt, and the result for a number outside them
    // is empty, as in zodiacSvg.
    if (animal < 1 || animal > 12)
        return {};
    // The artwork names its paints by class; they are spelt out as attributes here, which every
    // SVG renderer understands.
    static const std::pair<const char*, const char*> Paints[] = {
        {"class='g'", "fill='url(#gold)'"},
        {"class='w'", "fill='#fff2cf'"},
        {"class='d'", "fill='#5e0a0c'"},
        {"class='r'", "fill='#ff6b4a' stroke='#ffd9a0' stroke-width='0.4'"},
        {"class='o'", "fill='#ffb02e'"},
        {"class='s'",
         "fill='none' stroke='#f4c04c' stroke-linecap='round' stroke-linejoin='round'"},
        {"class='sd'", "fill='none' stroke='#6a0c0e' stroke-linecap='round'"},
        {"class='t'", "fill='none' stroke='#ff7a5a' stroke-linecap='round'"},
        {"class='w2'", "fill='none' stroke='#fff8e6' stroke-linecap='round'"},
    };
    // This makes a new string from the table entry, because replace edits in place. The shared
    // table keeps its class names for the next call.
    QString art = QLatin1String(AnimalArt[animal - 1]);
    // The keys include the closing quote, so class='s' does not match inside class='sd', nor
    // class='w' inside class='w2'. No replacement text contains a class attribute, so the pairs
    // may stand in any order, and a class the animal does not use simply replaces nothing. A new
    // class in the artwork needs a pair here: left as it is, it would carry no paint and SVG would
    // fill the shape black.
    for (const auto& [from, to] : Paints)
        art.replace(QLatin1String(from), QLatin1String(to));
    // By now the drawing has its final attributes and contains no percent signs, so filling the
    // frame's one marker completes the document.
    return QString::fromLatin1(AnimalFrame).arg(art).toUtf8();
}

// Resolves the three classes with the colours of the chosen entry, then fills the frame. For
// element 2, Water, the drop gets fill='#d8f2ff', the waves get stroke='#d8f2ff', and the glint on
// the drop gets stroke='#0a2150' at 0.6 opacity, all on a tile running from #2f7fe0 down to
// #0a2150.
QByteArray elementSvg(int element) {
    // Five elements, so 6 is already out of range and gives an empty result.
    if (element < 1 || element > 5)
        return {};
    // A reference is enough here, as the entry lives in a constant table that outlasts the call.
    const ElementArt& e = Elements[element - 1];
    // A working copy for the replacements below. They do not depend on each other's order, since
    // none of them inserts a class attribute.
    QString art = QLatin1String(e.art);
    // The %1 in this small template is filled before the text enters the artwork. No marker of its
    // own is therefore left behind that could be confused with the four in ElementFrame.
    art.replace(QLatin1String("class='i'"), QStringLiteral("fill='%1'").arg(QLatin1String(e.ink)));
    // The fill='none' matters for the curved lines: without it the area under each wave of Water
    // would be filled black. An entry without this class, such as Metal or Fire, is left as it
    // was.
    art.replace(
        QLatin1String("class='l'"),
        QStringLiteral("fill='none' stroke='%1' stroke-linecap='round'").arg(QLatin1String(e.ink)));
    // Takes the tile's bottom colour instead of ink, because these lines lie on top of ink-filled
    // shapes and would vanish in the same colour.
    art.replace(
        QLatin1String("class='e'"),
        QStringLiteral("fill='none' stroke='%1' stroke-opacity='0.6' stroke-linecap='round'")
            .arg(QLatin1String(e.bottom)));
    // Passing all four values in one call substitutes them in a single pass, so inserted text is
    // not searched for markers again. The order of the arguments is the numbering: top, bottom,
    // ink, artwork.
    return QString::fromLatin1(ElementFrame)
        .arg(QLatin1String(e.top), QLatin1String(e.bottom), QLatin1String(e.ink), art)
        .toUtf8();
}

} // namespace vantrel::pictures::detail
