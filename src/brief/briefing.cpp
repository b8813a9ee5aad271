#include "brief/briefing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "brief/log_pages.h"
#include "brief/map_page.h"

namespace brief {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<std::string> BriefingPdf(const Briefing& briefing, PageSize size,
                                       std::string& error) {
  PageDimensions page = DimensionsOf(size);
  PageDimensions map_page = MapPageDimensions(briefing, page);
  // Into memory, so that the file is written whole by the caller's saver.
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &bytes, map_page.width, map_page.height);
  std::string title = briefing.departure + " to " + briefing.destination;
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "vxrt");
  cairo_t* cr = cairo_create(surface);
  DrawMapPage(cr, briefing, map_page);
  cairo_show_page(cr);
  cairo_pdf_surface_set_size(surface, page.width, page.height);
  int pages = 0;
  DrawLogPages(cr, briefing, page, pages);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The font caches go with the PDF, nothing of cairo being alive now: a
  // briefing is made now and then, and caches kept for the process's life
  // would be all that a leak check of the worksheet finds.
  cairo_debug_reset_static_data();
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("the PDF could not be made: ") + cairo_status_to_string(status);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace brief
