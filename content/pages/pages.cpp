// The web pages beside this file are served as they are.
#include "kit/job.h"

namespace content {
namespace {

void servePages() {
    for (const std::string& path : listSources("pages")) {
        if (!path.ends_with(".cpp")) saveFile(Place::Page, path.substr(path.rfind('/') + 1), readSource(path));
    }
}

const Job kJob(servePages);

}  // namespace
}  // namespace content
