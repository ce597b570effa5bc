/*
 * Holds a message as plain data for a NewsItem, which keeps its own copy.
 */
#pragma once

#include "core/DateTime.h"

#include <string>

/// One message of an older news list.
struct NewsModel {
    NewsModel() = default;
    NewsModel(int p_id, std::string p_title, std::string p_message, std::string p_type, std::string p_status,
              DateTime p_datetime)
        : title(std::move(p_title)),
          message(std::move(p_message)),
          id(p_id),
          type(std::move(p_type)),
          status(std::move(p_status)),
          datetime(p_datetime) {}

    std::string title;
    // A "|" in it becomes a line break when shown.
    std::string message;
    int id = 0;
    std::string type;
    /// "read" once read.
    std::string status;
    // A row shows only the date, not the time.
    DateTime datetime;
};
