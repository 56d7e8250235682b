/*
 * Finds the pictures' shared library from the program's own directory, opens it and takes the
 * table of drawing functions from its entry point.
 */
#include "pictures/picture_module.h"

#include "cable/command_error.h"
#include "cable/command_text.h"
#include "platform/program_directory.h"

#include <dlfcn.h>
#include <unistd.h>

namespace pairfield {

namespace {

const PictureModule* Load(const std::string& what)
{
    const std::string program = ProgramDirectory();
    const auto failure = [&](const std::string& path, const std::string& reason) {
        return CommandError::Failure(
            Format(CommandText::tr("cannot draw %1: the module that draws pictures, '%2', cannot be loaded: %3"),
                   {what, path, reason}));
    };
    if (program.empty())
        throw failure("pairfield-pictures.so", CommandText::tr("the program's own file cannot be found"));
    const std::string built = program + "/pairfield-pictures.so";
    // Existence alone decides: a module here that fails to load is reported, with no second try at
    // the installed one.
    const std::string path = access(built.c_str(), F_OK) == 0
                                 ? built
                                 : program + "/../" PAIRFIELD_MODULE_DIR "/pairfield-pictures.so";
    // The handle is never closed, since the table's functions live in the module.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        throw failure(path, dlerror());
    const auto entry = reinterpret_cast<decltype(&pairfield_picture_module)>(dlsym(module, "pairfield_picture_module"));
    if (entry == nullptr)
        throw failure(path, dlerror());
    return entry();
}

} // namespace

const PictureModule& LoadPictureModule(const std::string& what)
{
    // If Load throws, the static stays unset and the next call tries again.
    static const PictureModule* const module = Load(what);
    return *module;
}

} // namespace pairfield
