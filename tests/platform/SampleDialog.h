// The identifiers of the dialog that the class library is tested with.
#pragma once

#define IDD_SAMPLE 30000
#define IDC_SAMPLE_NAME 30001
#define IDC_SAMPLE_COLOUR 30002
#define IDC_SAMPLE_CHECK 30003
#define IDC_SAMPLE_SLIDER 30004
#define IDC_SAMPLE_DRAWN 30005
