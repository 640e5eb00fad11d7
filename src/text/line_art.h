#pragma once
#include <string>

namespace lumivex {

// Line-art restyling: each operation replaces fixed pieces of character drawings
// (over-lines of macrons, under-lines, bars, slashes, brackets) by fancier ones through
// a fixed list of replace-all steps. Each changes the caller's text in place and also
// returns the result; a text holding none of the pieces comes back unchanged.

// Over-lines (runs of macrons, "\xAF").
std::string OverlineHook(std::string& text);
std::string OverlineStars(std::string& text);
std::string OverlineRings(std::string& text);
std::string OverlineVee(std::string& text);
std::string OverlineQuotes(std::string& text);
std::string OverlineDegrees(std::string& text);
std::string OverlineOrdinals(std::string& text);
std::string OverlineZigzag(std::string& text);
std::string OverlineArms(std::string& text);

// Under-lines (runs of underscores).
std::string UnderlineHook(std::string& text);
std::string UnderlineCedillaBangs(std::string& text);
std::string UnderlineLowQuotes(std::string& text);
std::string UnderlineCommas(std::string& text);
std::string UnderlineCircumflex(std::string& text);

// Bars.
std::string BreakBars(std::string& text);
std::string BarSemicolons(std::string& text);
std::string BarCorners(std::string& text);
std::string BarArrows(std::string& text);
std::string BarWaves(std::string& text);

// Slashes and brackets.
std::string SlashesToBraces(std::string& text);
std::string SlashesToBrackets(std::string& text);
std::string SlashesToParentheses(std::string& text);
std::string BracketsToSlashes(std::string& text);

// Line styles.
std::string SoftenLines(std::string& text);
std::string CurveSlashes(std::string& text);
std::string HardenLines(std::string& text);
std::string DotLines(std::string& text);
std::string ShadeLines(std::string& text);

}  // namespace lumivex
