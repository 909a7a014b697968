-- The rows of all four recorders, in the order of the report's groups.
.read recorder/shorthand.sql
.read recorder/common.sql
.read recorder/sources.sql

.read recorder/hardware.sql
.read recorder/inputs.sql
.read recorder/alarms.sql
.read recorder/chart.sql
.read recorder/operator.sql
.read recorder/printing.sql
.read recorder/totalisers.sql
.read recorder/maths.sql
.read recorder/logic.sql
.read recorder/datalogging.sql
.read recorder/carried.sql
