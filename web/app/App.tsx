// The rendered tree: the head manager's provider around the page shell's default head and the router,
// which reports render crashes.
import { useLayoutEffect } from "react";
import { flushSync } from "react-dom";
import { Helmet, HelmetProvider } from "react-helmet-async";
import { RouterProvider, type DataRouter } from "react-router";
import { reportRenderCrash } from "./notices";
import type { ShellHead } from "./startup";

// The router comes from "react-router" itself, with React DOM's synchronous flush handed in, so that the
// whole page shares one copy of the router's contexts.
function flushNow(update: () => unknown): undefined {
  flushSync(update);
}

const kNoShellHead: ShellHead = { title: undefined, meta: [], releaseTitle: () => {} };

export function App({ router, shellHead = kNoShellHead }: { router: DataRouter; shellHead?: ShellHead }) {
  // After the first commit the head manager's title stands in the head; the shell's would be a second.
  useLayoutEffect(() => shellHead.releaseTitle(), [shellHead]);
  return (
    <HelmetProvider>
      {/* First of the heads, so that a page's own title and tags win over these. */}
      <Helmet title={shellHead.title} meta={shellHead.meta} />
      <RouterProvider router={router} flushSync={flushNow} onError={reportRenderCrash} />
    </HelmetProvider>
  );
}
