#include "cli/cli.h"
#include "campaign/regionalformat.h"

int main(int argc, char **argv)
{
    const auto app = vz::cli::makeApplication(argc, argv);
    vz::useFrenchFormatsWithoutRegionalSettings();
    return vz::cli::run(QCoreApplication::arguments().mid(1), vz::cli::Streams::standard());
}
