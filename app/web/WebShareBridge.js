// Linked into lumora.js (--pre-js) for WebShareBridge.cpp. Answers at once which way the share
// went (1 the share sheet, 2 a download, 3 the clipboard, 0 none); the sheet itself opens later.

// A file of the game's folders as a download, under a name every file system takes.
function lumoraDownload(file) {
  var url = URL.createObjectURL(file);
  var link = document.createElement('a');
  link.href = url;
  link.download = file.name;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
}

function lumoraShareFile(path, type, title, text) {
  var file;
  try {
    var name = path.split('/').pop().replace(/[^A-Za-z0-9._-]/g, '-');
    file = new File([FS.readFile(path)], name, { type: type || 'application/octet-stream' });
  } catch (e) {
    err('The picture to share cannot be read: ' + e);
    return 0;
  }
  var data = { files: [file] };
  if (title) data.title = title;
  if (text) data.text = text;
  if (navigator.canShare && navigator.share && navigator.canShare(data)) {
    // Closing the sheet is the player's choice; any other refusal still gets them the file.
    navigator.share(data).catch(function (e) {
      if (e && e.name !== 'AbortError') lumoraDownload(file);
    });
    return 1;
  }
  lumoraDownload(file);
  return 2;
}

function lumoraShareLink(url, title, text) {
  var data = { url: url };
  if (title) data.title = title;
  if (text) data.text = text;
  if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
    navigator.share(data).catch(function () {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(url).catch(function (e) { err('The link could not be copied: ' + e); });
    return 3;
  }
  return 0;
}
