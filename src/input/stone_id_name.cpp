// Building and cutting archive names.

#include "input/stone_id_name.h"

namespace facetrix {

namespace {

// 1-based position of what in text at or after start; 0 when not found or when
// start lies beyond the text (an empty what is found at start).
size_t inStr(size_t start, const std::string& text, const std::string& what) {
    if (start == 0 || start > text.size()) return 0;
    const size_t at = text.find(what, start - 1);
    return at == std::string::npos ? 0 : at + 1;
}

}  // namespace

std::string archiveName(const StoneExportRule& rule, const std::string& stoneId, const std::string& counter) {
    return stoneId + rule.idSeparator + counter + rule.counterSuffix + rule.suffix;
}

std::optional<StoneIdentity> cutStoneIdentity(const std::string& N, const StoneExportRule& rule) {
    const long long L = static_cast<long long>(rule.archiveFolder.size());
    const long long p1 = static_cast<long long>(inStr(static_cast<size_t>(L + 1), N, rule.idSeparator));
    const long long idLength = p1 - L - 2;
    if (rule.idSeparator.empty() || p1 == 0 || idLength < 0) return std::nullopt;
    const std::string id = N.substr(static_cast<size_t>(L + 1), static_cast<size_t>(idLength));
    const long long p2 = static_cast<long long>(inStr(static_cast<size_t>(p1 + 1), N, rule.counterSuffix));
    const long long counterLength = p2 - p1 - 1;
    if (p2 == 0 || counterLength < 0) return std::nullopt;
    const std::string counter = N.substr(static_cast<size_t>(p1), static_cast<size_t>(counterLength));
    StoneIdentity identity;
    identity.StoneId = id;
    identity.StoneIdCounter = counter;
    identity.StoneIdWithCounter = id + rule.idSeparator + counter + rule.counterSuffix + rule.suffix;
    return identity;
}

}  // namespace facetrix
