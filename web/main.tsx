// Entry of the front end: mounts the application into the page shell's root element.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./styles.css";

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <main className="flex h-screen items-center justify-center text-white">Quvo</main>
    </StrictMode>,
  );
}
