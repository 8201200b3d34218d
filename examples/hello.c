/*
 * Opens a window and turns a lit orange cube in it until the window is closed or Escape is
 * pressed.
 */
#include <GLFW/glfw3.h>
#include <veltrim.h>

int main(void) {
  GLFWwindow* window = glfwInit() ? glfwCreateWindow(800, 600, "Hello, Veltrim", NULL, NULL) : NULL;
  if (!window) return 1;
  glfwMakeContextCurrent(window);
  Graphics3D(800, 600);

  PositionEntity(CreateCamera(NULL), 0, 0, -4, 0);
  RotateEntity(CreateLight(1, NULL), -30, -30, 0, 0);
  Mesh* cube = CreateCube(NULL);
  EntityColor(cube, 0.9f, 0.4f, 0.1f, 0);

  while (!glfwWindowShouldClose(window) && !glfwGetKey(window, GLFW_KEY_ESCAPE)) {
    /* The angles come from the time since glfwInit, so the speed does not depend on the frame
       rate. */
    RotateEntity(cube, 25 * glfwGetTime(), 40 * glfwGetTime(), 0, 0);
    RenderWorld();
    glfwSwapBuffers(window);
    glfwPollEvents();
  }
  glfwTerminate();
}
