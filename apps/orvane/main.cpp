// Temporary runner until the boot sequence exists.
int main() { return 0; }
