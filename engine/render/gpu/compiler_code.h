// The software renderer turns shaders into machine code with a code generator several times the size of the game. Its
// code is paged in while a shader is compiled and then lies idle, yet it counts as the game's memory for as long as it
// stays mapped. Letting go of those pages between compilations keeps the game's resident memory to what it uses.
#pragma once

namespace engine::CompilerCode {

// Looks for the code generator among the process's mappings, once the graphics context exists, and lets go of what
// making the context paged in. Nothing is found where the driver compiles without it.
void Find();
// Each presented frame: every so many frames, whatever of that code was paged in since goes again. The pages are only
// read and executed, so they come back unchanged from the system's file cache the next time a shader is compiled.
void OnFramePresented();
// At once; what `OnFramePresented` does every so often.
void Release();

}  // namespace engine::CompilerCode
