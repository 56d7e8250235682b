// The least a C program does: start and end. What start_harness compares the others with.
int main(void)
{
    return 0;
}
