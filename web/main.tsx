// Entry of the front end: mounts the application into the page shell's root element.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { installMemoryTestHook } from "./memory";
import "./styles.css";

installMemoryTestHook();

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <main className="flex h-screen items-center justify-center text-white">Quvo</main>
    </StrictMode>,
  );
}
