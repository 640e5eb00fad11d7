// BBCode as @bbob/parser reads it: the tree of tags, each text in the looks of the tags
// around it.
import { createRequire } from "node:module";
import { look } from "./looks.mjs";

export function bbcodeReader(modules) {
  const { parse } = createRequire(modules + "/")("@bbob/parser");
  const walk = (nodes, around, pieces) => {
    for (const node of nodes) {
      if (typeof node === "string") {
        pieces.push({ text: node, look: look(around.colour, around) });
        continue;
      }
      const inside = { ...around };
      const tag = node.tag.toLowerCase();
      if (tag === "b") inside.bold = true;
      else if (tag === "i") inside.italic = true;
      else if (tag === "u") inside.underline = true;
      else if (tag === "s") inside.strike = true;
      else if (tag === "color") {
        const value = Object.values(node.attrs)[0] ?? "";
        if (!/^#[0-9a-fA-F]{6}$/.test(value)) throw new Error(`colour ${value} is not #RRGGBB`);
        inside.colour = parseInt(value.slice(1), 16);
      } else {
        throw new Error(`unexpected tag [${node.tag}]`);
      }
      walk(node.content ?? [], inside, pieces);
    }
    return pieces;
  };
  return (markup) => walk(parse(markup), { colour: null }, []);
}
