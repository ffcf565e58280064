// Ids of the bitmaps, icons and cursors. Each is drawn in the SVG of its name (docs/pictures.md).
// Sizes are in pixels at 96 dpi.
#pragma once

// The program's icons
#define IDI_APP 2119
#define IDI_COLOR_PATTERN 2550

// Cursors over the preview
#define IDCUR_HAND 2160
#define IDCUR_ZOOM_IN 2146 // at the lowest zoom level
#define IDCUR_ZOOM_IN_OUT 2183
#define IDCUR_ZOOM_OUT 2147 // at the highest zoom level
#define IDCUR_PICK_SHADOW 2142
#define IDCUR_PICK_MIDTONE 2143 // also the grey point
#define IDCUR_PICK_HIGHLIGHT 2145

// Buttons that fold part of a window away: 12 x 12
#define IDB_COLLAPSE 841 // points up
#define IDB_EXPAND 895 // points down

// Tool bar: 24 x 24, for buttons of 24 to 28 pixels
#define IDB_TOOL_FILM_THUMBNAILS 922 // film, shown in whole-image view
#define IDB_TOOL_FILM_WHOLE_IMAGE 929 // film, shown in thumbnail view
#define IDB_TOOL_PLATEN_THUMBNAILS 932 // platen, shown in whole-image view
#define IDB_TOOL_PLATEN_WHOLE_IMAGE 931 // platen, shown in thumbnail view
#define IDB_TOOL_CLEAR_PREVIEW 930
#define IDB_TOOL_CROP 921
#define IDB_TOOL_HAND 923
#define IDB_TOOL_ZOOM 924
#define IDB_TOOL_MIRROR 927
#define IDB_TOOL_ROTATE_LEFT 928
#define IDB_TOOL_ROTATE_RIGHT 933
#define IDB_TOOL_CHECK_ALL 936
#define IDB_TOOL_UNCHECK_ALL 937
#define IDB_TOOL_FIT_FRAME 939
#define IDB_TOOL_DELETE_FRAME 938
#define IDB_TOOL_AUTO_CROP 920
#define IDB_TOOL_SELECT_ALL_THUMBNAILS 935
#define IDB_TOOL_SELECT_ALL_FRAMES 934
#define IDB_TOOL_INFORMATION 926
#define IDB_TOOL_HELP 925
#define IDB_TOOL_OVERFLOW 940 // 12 x 12

// Preview pane, skins of the previous and next buttons: 36 x 24
#define IDB_PREVIOUS 802
#define IDB_PREVIOUS_FOCUSED 803
#define IDB_PREVIOUS_DISABLED 804
#define IDB_PREVIOUS_HOT 805
#define IDB_PREVIOUS_HOT_FOCUSED 806
#define IDB_PREVIOUS_PRESSED 807
#define IDB_NEXT 858
#define IDB_NEXT_FOCUSED 859
#define IDB_NEXT_DISABLED 860
#define IDB_NEXT_HOT 861
#define IDB_NEXT_HOT_FOCUSED 862
#define IDB_NEXT_PRESSED 863

// Skins of the Preview and Scan buttons: 48 x 36, stretched between 8-pixel corners
#define IDB_PREVIEW_SKIN 864
#define IDB_PREVIEW_SKIN_FOCUSED 865
#define IDB_PREVIEW_SKIN_DISABLED 866
#define IDB_PREVIEW_SKIN_PRESSED 867
#define IDB_PREVIEW_SKIN_HOT 868
#define IDB_PREVIEW_SKIN_HOT_FOCUSED 869
#define IDB_SCAN_SKIN 870
#define IDB_SCAN_SKIN_FOCUSED 871
#define IDB_SCAN_SKIN_DISABLED 872
#define IDB_SCAN_SKIN_PRESSED 873
#define IDB_SCAN_SKIN_HOT 874
#define IDB_SCAN_SKIN_HOT_FOCUSED 875

// Advanced page
#define IDB_ORIENTATION_PORTRAIT 840 // 20 x 20
#define IDB_ORIENTATION_LANDSCAPE 831 // 20 x 20
#define IDB_WIDTH 942 // 18 x 18
#define IDB_HEIGHT 851 // 18 x 18
#define IDB_ASPECT_LOCKED 820 // 14 x 14
#define IDB_ASPECT_UNLOCKED 821 // 14 x 14
#define IDB_SWAP_ASPECT 824 // 14 x 14, also on the basic page
#define IDB_SIZE_BY 827 // 12 x 12, the sign between width and height

// Advanced page, buttons of the tone dialogs: 20 x 16
#define IDB_TONE_BRIGHTNESS_CONTRAST 811
#define IDB_TONE_COLOR_BALANCE 813
#define IDB_TONE_CURVE 814
#define IDB_TONE_FINAL_REVIEW 816
#define IDB_TONE_LEVELS 819
#define IDB_TONE_THRESHOLD 825

// Step indicator of the basic and guidance pages
#define IDB_STEP_1 919 // 24 x 24
#define IDB_STEP_2 916 // 24 x 24
#define IDB_STEP_3 918 // 24 x 24
#define IDB_STEP_DOT 917 // 12 x 12
#define IDB_STEP_CONNECTOR 907 // 26 x 2
#define IDB_STEP_LINE 914 // 2 x 8, stretched

// Basic page: 16 x 16
#define IDB_ADJUST_FRAMES 902
#define IDB_COLOR_PATTERN 941

// Basic page, states of the corrections: 24 x 24
#define IDB_DUST_DISABLED 908
#define IDB_DUST_OFF 909
#define IDB_DUST_ON 910
#define IDB_FADING_DISABLED 911
#define IDB_FADING_OFF 912
#define IDB_FADING_ON 913
#define IDB_BACKLIGHT_DISABLED 899
#define IDB_BACKLIGHT_OFF 900
#define IDB_BACKLIGHT_ON 901
#define IDB_GUTTER_SHADOW_DISABLED 903
#define IDB_GUTTER_SHADOW_OFF 904
#define IDB_GUTTER_SHADOW_ON 905
#define IDB_ENHANCE_PHOTO_DISABLED 950
#define IDB_ENHANCE_PHOTO_OFF 951
#define IDB_ENHANCE_PHOTO_ON 952
#define IDB_ENHANCE_DOCUMENT_DISABLED 896
#define IDB_ENHANCE_DOCUMENT_OFF 897
#define IDB_ENHANCE_DOCUMENT_ON 898

// Tone dialogs, scales beside a graph: stretched, keeping their proportions
#define IDB_SCALE_HORIZONTAL 848 // 255 x 8, black at the left
#define IDB_SCALE_VERTICAL 850 // 8 x 255, black at the bottom

// Tone dialogs, slider thumbs: 13 x 13, pointing up, for sliders of 13 to 19 pixels
#define IDB_THUMB_SHADOW 892 // also the single thumb
#define IDB_THUMB_MIDTONE 893
#define IDB_THUMB_HIGHLIGHT 894

// Tone dialogs, slider tracks (161 x 8, stretched in proportion) and their end pictures (16 x 16)
#define IDB_BRIGHTNESS_TRACK 846
#define IDB_BRIGHTNESS_LOW 809
#define IDB_BRIGHTNESS_HIGH 810
#define IDB_CONTRAST_TRACK 847
#define IDB_CONTRAST_LOW 828
#define IDB_CONTRAST_HIGH 829
#define IDB_THRESHOLD_TRACK 849
#define IDB_THRESHOLD_LOW 852
#define IDB_THRESHOLD_HIGH 830
#define IDB_SATURATION_TRACK 876
#define IDB_SATURATION_LOW 877
#define IDB_SATURATION_HIGH 878
#define IDB_CYAN_RED_TRACK 879
#define IDB_SWATCH_CYAN 880
#define IDB_SWATCH_RED 881
#define IDB_MAGENTA_GREEN_TRACK 882
#define IDB_SWATCH_MAGENTA 883
#define IDB_SWATCH_GREEN 884
#define IDB_YELLOW_BLUE_TRACK 885
#define IDB_SWATCH_YELLOW 886
#define IDB_SWATCH_BLUE 887

// Levels and final review
#define IDB_PICK_SHADOW 889 // 16 x 16
#define IDB_PICK_MIDTONE 890 // 16 x 16, also the grey point
#define IDB_PICK_HIGHLIGHT 891 // 16 x 16
#define IDB_MAGNIFIER 888 // 24 x 24, beside the red, green and blue read-outs

// Colour-pattern chooser, arrows towards a corner of the hexagon: 16 x 16
#define IDB_TOWARDS_GREEN 817 // up and left
#define IDB_TOWARDS_YELLOW 826 // up
#define IDB_TOWARDS_RED 823 // up and right
#define IDB_TOWARDS_CYAN 815 // down and left
#define IDB_TOWARDS_BLUE 812 // down
#define IDB_TOWARDS_MAGENTA 822 // down and right

// Open-side dialog: 48 x 48
#define IDB_SHEET_PORTRAIT 801
#define IDB_SHEET_LANDSCAPE 800
#define IDB_BINDING_PORTRAIT_SIDE 832
#define IDB_BINDING_PORTRAIT_SIDE_DISABLED 833
#define IDB_BINDING_LANDSCAPE_SIDE 834
#define IDB_BINDING_LANDSCAPE_SIDE_DISABLED 835
#define IDB_BINDING_PORTRAIT_TOP 836
#define IDB_BINDING_PORTRAIT_TOP_DISABLED 837
#define IDB_BINDING_LANDSCAPE_TOP 838
#define IDB_BINDING_LANDSCAPE_TOP_DISABLED 839

// The scanner's own keys, in the next-page prompt and its explanation: 36 x 36
#define IDB_KEY_COLOR 853
#define IDB_KEY_BLACK 856
#define IDB_KEY_PHOTO 854
#define IDB_KEY_START 857
#define IDB_KEY_FINISH 855

// Gutter-shadow notice: 300 x 180
#define IDB_GUTTER_SHADOW_NOTICE 808
