// `zolvirt` on Linux: the window-less diagnostics run in this small program,
// everything else in `zolvirt_okno` beside it.
#include "app/start_bez_okna.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--kontrola") == 0)
        return app::spusti_kontrolu(argc, argv);
    // The window program from this program's own folder (not from PATH), with
    // the same arguments; exec keeps the process, its environment and streams.
    std::string okno = "zolvirt_okno";
    char cesta[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", cesta, sizeof cesta - 1);
    if (n > 0) {
        cesta[n] = '\0';
        std::string priecinok(cesta);
        okno = priecinok.substr(0, priecinok.rfind('/') + 1) + okno;
    }
    ::execv(okno.c_str(), argv);
    std::fprintf(stderr, "zolvirt: %s sa nedá spustiť: %s\n", okno.c_str(), std::strerror(errno));
    return 1;
}
