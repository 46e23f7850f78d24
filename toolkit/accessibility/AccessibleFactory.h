// Makes the accessible interfaces of the toolkit's own kinds of objects:
// the forms, their content, the painted controls, the lists and the
// announcements.
#pragma once

namespace toolkit {

// Installs the factory with Qt, once; needs the application object to exist,
// so that it comes before Qt's own widget factory.
void InstallAccessibleFactory();

}  // namespace toolkit
