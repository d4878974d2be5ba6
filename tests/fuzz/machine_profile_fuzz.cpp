// The machine-profile reader on any bytes: it takes a file whole or refuses
// it with a RefusedFileError, never anything else; a profile taken writes
// and reads again to the same fields, and a file cut short is refused.
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "data/machine_profile/machine_profile.h"
#include "fuzz_check.h"

using namespace shesteran;
using namespace shesteran::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MachineProfile profile;
  try {
    profile = ReadProfileText(bytes);
  } catch (const RefusedFileError&) {
    return 0;
  } catch (const std::exception& e) {
    Fail(std::string("a profile is taken or refused, got: ") + e.what());
  }
  const std::string text = ProfileText(profile, "fuzz");
  try {
    Check(ReadProfileText(text) == profile, "a profile taken writes and reads again to the same fields");
  } catch (const RefusedFileError& e) {
    Fail(std::string("a profile written is taken again, got: ") + e.what());
  }
  bool refused = false;
  try {
    ReadProfileText(text.substr(0, text.size() - 1));
  } catch (const RefusedFileError&) {
    refused = true;
  }
  Check(refused, "a written profile cut by its last byte is refused");
  return 0;
}
