# The compiler and flags of the real-mode DOS build, shared by every script that
# compiles system code for DOS.
DOS_CXX=${DOS_CXX:-g++}
DOS_CXXFLAGS=(-std=c++20 -m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti
              -fno-pic -nostdlib -ffloat-store -Oz -fomit-frame-pointer -malign-data=abi
              -fno-asynchronous-unwind-tables
              -fno-threadsafe-statics -fno-stack-protector -Wall -Wextra
              -Wno-address-of-packed-member -Werror)
