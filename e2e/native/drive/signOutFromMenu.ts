// Signing out as a person does, from the header's menu, and coming back to the talk screen signed out.
import { openTalkScreen } from "./talkInApp";
import type { AppSession } from "./webDriver";

export async function signOutFromMenu(app: AppSession): Promise<void> {
  const mark = (text: string) =>
    app.execute<boolean>(
      `const [text] = arguments;
       document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
       const found = [...document.querySelectorAll("[data-testid=header-bar] button, [data-testid=header-bar] a")]
         .find((element) => element.textContent.trim() === text);
       if (found) found.setAttribute("data-e2e", "target");
       return Boolean(found);`,
      text,
    );
  // Signing out loads the sign-in page as a new page; the mark tells it from the page signed out.
  await app.execute("window.__beforeSignOut = true; return true");
  for (const text of ["Menu", "Sign out"]) {
    await app.waitFor(() => mark(text), `a header control reading "${text}"`);
    await app.click("[data-e2e=target]");
  }
  await app.waitFor(
    () =>
      app.execute<boolean>(
        `return !window.__beforeSignOut && location.pathname === "/signin" &&
           Boolean(window.__QUVO_TEST__?.memory) && localStorage.getItem("quvo_token") === null`,
      ),
    "the sign-in page loaded signed out",
  );
  // The sign-in page leaves by a page load of its own once tokens appear: the next account signs in
  // on the talk screen instead, as a person coming back to it would.
  await openTalkScreen(app);
  await app.waitFor(() => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.memory)"), "the store's test hook");
}
