// A document the model wrote, rendered as Markdown. Raw HTML in it is dropped, never rendered, and a
// link opens outside the page (web, mail and phone addresses only); the web view never follows one.
// Loaded on first use: the renderer is not part of the page's first script.
import type { MouseEvent } from "react";
import Markdown, { type Components } from "react-markdown";
import { openReplyLink } from "../reply";

const components: Components = {
  a: ({ href, children }) => (
    <a
      href={href}
      onClick={(event: MouseEvent) => {
        event.preventDefault();
        if (href) openReplyLink(href);
      }}
      className="text-sky-300 underline"
    >
      {children}
    </a>
  ),
};

export default function DocumentMarkdown({ text }: { text: string }) {
  return (
    <div className="space-y-3 text-sm leading-relaxed text-white/85 [&_h1]:text-xl [&_h1]:font-semibold [&_h1]:text-white [&_h2]:text-lg [&_h2]:font-semibold [&_h2]:text-white [&_h3]:font-semibold [&_ul]:list-disc [&_ul]:pl-5 [&_ol]:list-decimal [&_ol]:pl-5 [&_code]:rounded [&_code]:bg-white/10 [&_code]:px-1 [&_pre]:overflow-x-auto [&_blockquote]:border-l-2 [&_blockquote]:border-white/20 [&_blockquote]:pl-3">
      <Markdown skipHtml components={components}>
        {text}
      </Markdown>
    </div>
  );
}
