#include <cstdio>

int main() {
    std::puts("game: engine not built yet");
    return 1;
}
