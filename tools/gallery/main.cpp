/*
 * Runs the pages the album wants and lets them save their pictures. A page that throws is reported
 * and counted while the others still run. The exit code is 2 for a wrong number of arguments, 1
 * when nothing matched or a page failed, and 0 otherwise.
 */
#include "gallery/Gallery.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage: verdalia-gallery DIR [name filter]\n";
        return 2;
    }
    const gallery::Album album(argv[1], argc == 3 ? argv[2] : "");
    int drawn = 0;
    int failed = 0;
    for (const auto& [name, painter] : gallery::Page::All()) {
        if (!album.WantsPage(name))
            continue;
        try {
            // Counted before painting, so a page that throws is not mistaken for no match.
            ++drawn;
            painter(album);
        } catch (const std::exception& error) {
            std::cerr << name << ": " << error.what() << '\n';
            ++failed;
        }
    }
    if (drawn == 0) {
        std::cerr << "No page matches. The pages are:\n";
        for (const auto& page : gallery::Page::All())
            std::cerr << "  " << page.first << '\n';
    }
    return drawn > 0 && failed == 0 ? 0 : 1;
}
