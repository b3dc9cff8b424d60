// Renders every scene of the kit's screenshot gallery (the *.gallery files under the
// directory given) offscreen to <output directory>/<name>.png (see gallery_runner.h).
//   kestrix_shared_ui_gallery <output directory> <gallery directory> [<bottom inset>]

#include <QQmlContext>
#include <QQmlEngine>

#include "gallery_runner.h"
#include "gallery_verify_email_model.h"

int main(int argc, char** argv) {
  GalleryVerifyEmailModel emailModel;
  GalleryVerifyEmailModel countingModel(true);
  return runGallery(argc, argv, {{}, {}, [&emailModel, &countingModel](QQmlEngine& engine) {
                                   engine.rootContext()->setContextProperty(QStringLiteral("galleryEmailModel"),
                                                                            &emailModel);
                                   engine.rootContext()->setContextProperty(QStringLiteral("galleryCountingEmailModel"),
                                                                            &countingModel);
                                 }});
}
