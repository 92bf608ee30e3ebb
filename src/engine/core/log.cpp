/*
 * Sends log lines through one shared spdlog logger on standard error, built at the first call.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace dz {
namespace {

void write(spdlog::level::level_enum level, std::string_view line) {
  static spdlog::logger logger = [] {
    spdlog::logger made("dazevez", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("[%T] %l: %v");
    return made;
  }();
  // The length is passed because a view need not end in a null; braces in the text print as they
  // are.
  logger.log(level, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace

void log_info(std::string_view line) { write(spdlog::level::info, line); }
void log_warning(std::string_view line) { write(spdlog::level::warn, line); }
void log_error(std::string_view line) { write(spdlog::level::err, line); }

}  // namespace dz
