#pragma once

#include "event/BacklogLine.h"
#include "event/BacklogRequest.h"

namespace orvane {

// One recorded line of the backlog, copied from its request.
class BacklogEntry : public BacklogLine {
public:
    explicit BacklogEntry(const BacklogRequest& request) : BacklogLine(request) {}
};

}  // namespace orvane
