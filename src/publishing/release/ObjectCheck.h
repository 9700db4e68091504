#pragma once

class TFindings;
class TProject;
class TProjectPaths;

/// The part of CheckProject that looks at the design: first at each object, then at all of them together.
void CheckObjects(const TProject& project, const TProjectPaths& paths, TFindings& findings);
