// Entry points for fuzzing the readers of outside input: each takes arbitrary bytes and must end
// normally or with the reader's own error (an exception of the system's kinds). Anything else, a
// crash, a sanitizer report or a foreign exception, is a finding. Both the libFuzzer programs and
// the corpus replay test call these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    const char* name;
    Target run;
};

void SaveDecoder(const std::uint8_t* data, std::size_t size);
void SaveJson(const std::uint8_t* data, std::size_t size);
void SettingsFile(const std::uint8_t* data, std::size_t size);
void CsvTable(const std::uint8_t* data, std::size_t size);
void BigNumberText(const std::uint8_t* data, std::size_t size);
void CompositeFormat(const std::uint8_t* data, std::size_t size);
void RichText(const std::uint8_t* data, std::size_t size);
void AssetFile(const std::uint8_t* data, std::size_t size);

// Every target, named as its corpus folder under tests/fuzz/corpus.
const std::vector<NamedTarget>& Targets();

} // namespace fuzz
