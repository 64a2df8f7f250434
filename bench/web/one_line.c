// The smallest Emscripten page of the browser benchmark: a program that writes one line of
// text into its page and says so. What any page of an Emscripten program pays at least.
#include <emscripten.h>

int main(void)
{
    EM_ASM({
        document.getElementById("line").textContent = "Eine Zeile Text";
        document.documentElement.dataset.ready = "true";
    });
    return 0;
}
