# The fuzz targets: name, source and the libraries under test. The fuzz build makes libFuzzer
# programs of them; the test build replays each target's corpus (corpus/<name>/) with them.
quadrel_fuzz_target(fuzz_ini_document fuzz_ini_document.cpp quadrel_util Qt6::Core)
quadrel_fuzz_target(fuzz_ico_directory fuzz_ico_directory.cpp quadrel_util_gui Qt6::Gui)
quadrel_fuzz_target(fuzz_condition_import fuzz_condition_import.cpp quadrel_model)
quadrel_fuzz_target(fuzz_scheme_reader fuzz_scheme_reader.cpp quadrel_model)
quadrel_fuzz_target(fuzz_draw_import fuzz_draw_import.cpp quadrel_draws)
quadrel_fuzz_target(fuzz_batch_lines fuzz_batch_lines.cpp quadrel_panelrules)
quadrel_fuzz_target(fuzz_set_text fuzz_set_text.cpp quadrel_setwork)
quadrel_fuzz_target(fuzz_feed_document fuzz_feed_document.cpp quadrel_feed)
