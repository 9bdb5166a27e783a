# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Starts Orca as /usr/bin/orca does, with its preferences and debug log where
# the test says, but without its check for other Orcas of the same user:
# that check refuses to start beside anyone's Orca on the machine, and its
# only cure, --replace, would end them. This one is not named orca, so no
# other Orca counts it either.
#   python3 start_orca.py PREFS_DIR DEBUG_LOG
import sys

sys.prefix = '/usr'
from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], 'w', buffering=1)

from orca import orca, settings_manager

# Orca 48 renamed its settings manager's calls (get_manager, get_prefs_dir)
manager = (settings_manager.get_manager if hasattr(settings_manager, 'get_manager') else orca.getSettingsManager)()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.get_prefs_dir() if hasattr(manager, 'get_prefs_dir') else manager.getPrefsDir())
sys.exit(orca.main())
