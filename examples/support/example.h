/* What the C examples share: a window when there is a display, and otherwise a picture of the last frame. */
#ifndef VELTRIM_EXAMPLE_H
#define VELTRIM_EXAMPLE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Opens a window of 480 x 360 pixels and calls Graphics3D for it. Without a display, or with --headless, it
 * draws off screen at twice that size instead. The other options are --frames COUNT, a whole number from 1
 * to 1,000,000,000 after which the example stops (90 by default without a window), and --picture FILE, where
 * the last frame goes (NAME.png by default); --help lists them and ends the program. Returns 0, with the
 * reason on standard error, when the options are wrong or nothing can draw. */
int ExampleOpen(const char* name, int argc, char** argv);

/* Whether to draw another frame, each of which stands for 1/60 s. In a window, every call after the first
 * shows the frame before. Gives 0 after the last frame, or when Escape or the window's close box was
 * pressed. */
int ExampleRunning(void);

/* The frames that ExampleRunning has allowed, 1 during the first. */
int ExampleFrame(void);

/* The pointer, in pixels from the BOTTOM left as CameraPick counts them. Without a window it rests in the
 * middle of the screen. */
float ExampleMouseX(void);
float ExampleMouseY(void);

/* The path of a file that the build made for the examples: walker.md2 with its skin walker.png, figure.b3d
 * and the height map hills.png. Valid until the next call. */
const char* ExampleFile(const char* name);

/* Without a window, writes the last frame as a PNG and prints its path. Then frees the world and closes.
 * Returns the exit status for main, which is a failure if the picture could not be written, is of one colour
 * or OpenGL reported an error. */
int ExampleClose(void);

#ifdef __cplusplus
}
#endif

#endif
